#include "os/windows/Win32FileSystem.h"

#include <windows.h>

#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

// The answers that mean "there is no such folder" rather than "the system could not look". A
// name the system refuses (a character it does not allow, a drive that is not there) is no
// answer about a folder: the user has to hear why.
bool NamesNothing(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_DIRECTORY:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        // A folder the user may not look into is, for them, no folder there.
        case ERROR_ACCESS_DENIED:
            return true;
        default:
            return false;
    }
}

// True when path begins with a drive letter that names no drive: the lookup then only says that
// nothing was found.
bool OnMissingDrive(const std::wstring& path) {
    const wchar_t letter = path.empty() ? L'\0' : static_cast<wchar_t>(path[0] | 0x20);
    if (path.size() < 2 || path[1] != L':' || letter < L'a' || letter > L'z') {
        return false;
    }
    const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
    return ::GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR;
}

}  // namespace

bool Win32FileSystem::isFolder(const std::string& path) {
    const std::wstring wide = ToWide(path);
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }
    const DWORD error = ::GetLastError();
    if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && OnMissingDrive(wide)) {
        throw SystemFailure(path, ERROR_INVALID_DRIVE);
    }
    if (NamesNothing(error)) {
        return false;
    }
    throw SystemFailure(path, error);
}

bool Win32FileSystem::createFolder(const std::string& path) {
    if (::CreateDirectoryW(ToWide(path).c_str(), nullptr)) {
        return true;
    }
    // A file of that name gives the same answer as a folder.
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS) {
        return false;
    }
    throw SystemFailure(path, error);
}

void Win32FileSystem::checkCreatable(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) {
        return;
    }
    // "C:\" keeps its separator: "C:" alone names the drive's current folder.
    const std::string parent = path.substr(0, separator == 2 && path[1] == ':' ? 3 : separator);
    const DWORD attributes = ::GetFileAttributesW(ToWide(parent).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw SystemFailure(path, ::GetLastError());
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw SystemFailure(path, ERROR_PATH_NOT_FOUND);
    }
}

bool Win32FileSystem::hasEntry(const std::string& path) {
    // A link is looked at itself, not followed.
    if (::GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return false;
    }
    throw SystemFailure(path, error);
}

}  // namespace tarvoline
