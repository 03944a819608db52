#include "os/windows/Win32FolderIdentities.h"

#include <windows.h>

#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

bool NamesNothing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What is at the name now: nothing, something that is no plain folder, or a folder.
struct Entry {
    bool there = false;
    bool folder = false;
    FolderIdentity identity;
};

Entry LookAt(const std::string& path) {
    const HANDLE handle = ::CreateFileW(
        ToWide(path).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (NamesNothing(error)) {
            return {};
        }
        throw SystemFailure(path, error);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(handle, &information) != 0;
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    if (!known) {
        throw SystemFailure(path, error);
    }
    const DWORD attributes = information.dwFileAttributes;
    Entry entry;
    entry.there = true;
    entry.folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                   (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    entry.identity = {
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
    return entry;
}

bool HoldsEntries(const std::string& path) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(ToWide(path + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            return false;
        }
        throw SystemFailure(path, error);
    }
    bool holds = false;
    do {
        const std::wstring_view name = found.cFileName;
        holds = name != L"." && name != L"..";
    } while (!holds && ::FindNextFileW(search, &found));
    ::FindClose(search);
    return holds;
}

}  // namespace

std::optional<FolderIdentity> Win32FolderIdentities::identify(const std::string& path) {
    const Entry entry = LookAt(path);
    if (!entry.folder) {
        return std::nullopt;
    }
    return entry.identity;
}

std::string Win32FolderIdentities::absolute(const std::string& path) {
    const std::wstring wide = ToWide(path);
    DWORD size = MAX_PATH;
    for (;;) {
        std::wstring full(size, L'\0');
        const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
        if (length == 0) {
            throw SystemFailure(path, ::GetLastError());
        }
        if (length < size) {
            full.resize(length);
            return FromWide(full);
        }
        size = length;
    }
}

FolderRemoval Win32FolderIdentities::remove(const std::string& path, const FolderIdentity& identity,
                                            bool dryRun) {
    const Entry entry = LookAt(path);
    if (!entry.there) {
        return FolderRemoval::Gone;
    }
    if (!entry.folder) {
        return FolderRemoval::NotAFolder;
    }
    if (entry.identity != identity) {
        return FolderRemoval::Replaced;
    }
    if (dryRun) {
        return HoldsEntries(path) ? FolderRemoval::NotEmpty : FolderRemoval::Removed;
    }
    if (::RemoveDirectoryW(ToWide(path).c_str())) {
        return FolderRemoval::Removed;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_DIR_NOT_EMPTY) {
        return FolderRemoval::NotEmpty;
    }
    if (NamesNothing(error)) {
        return FolderRemoval::Gone;
    }
    throw SystemFailure(path, error);
}

}  // namespace tarvoline
