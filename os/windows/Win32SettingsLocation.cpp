#include "os/windows/Win32SettingsLocation.h"

#include <windows.h>

#include <string>
#include <vector>

#include "base/PathSeparator.h"
#include "os/windows/ProgramFile.h"
#include "os/windows/ShellFolders.h"
#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The shell's folder, else the environment's name for it.
std::string ShellFolder(int shellFolder, const wchar_t* variable) {
    wchar_t folder[MAX_PATH] = {};
    std::wstring path;
    if (SUCCEEDED(ShellFolderPath(shellFolder, folder))) {
        path = folder;
    } else if (const DWORD length = ::GetEnvironmentVariableW(variable, folder, MAX_PATH);
               length > 0 && length < MAX_PATH) {
        path.assign(folder, length);
    }
    return FromWide(path);
}

}  // namespace

std::string Win32SettingsLocation::programFolder() const {
    const std::wstring file = ProgramFile();
    const std::size_t separator = file.find_last_of(L"\\/");
    if (separator == std::wstring::npos) {
        return ".";
    }
    // A drive root keeps its backslash ("C:\").
    const bool root = separator == 2 && file[1] == L':';
    return FromWide(file.substr(0, root ? separator + 1 : separator));
}

bool Win32SettingsLocation::fileExists(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32SettingsLocation::folderTakesNewFiles(const std::string& folder) const {
    // Only trying tells: the folder's access list, a read-only medium and a locked-down
    // Program Files all answer the same way here.
    std::wstring probe = ToWide(folder);
    if (!probe.empty() && probe.back() != L'\\' && probe.back() != L'/') {
        probe += L'\\';
    }
    probe += L"Tarvoline-" + std::to_wstring(::GetCurrentProcessId()) + L".probe";
    const HANDLE file =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

bool Win32SettingsLocation::isInstalledCopy(const std::string& programFolder) const {
    return fileExists(WithTrailingSeparator(programFolder) + kInstalledCopyMarker);
}

std::string Win32SettingsLocation::userSettingsFolder() const {
    return ShellFolder(CSIDL_APPDATA, L"APPDATA") + "\\Tarvoline";
}

std::vector<std::string> Win32SettingsLocation::machineDefaultsFolders() const {
    return {ShellFolder(CSIDL_COMMON_APPDATA, L"ProgramData") + "\\Tarvoline"};
}

bool Win32SettingsLocation::makeFolders(const std::string& folder) const {
    std::wstring path = ToWide(folder);
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) {
        path.pop_back();
    }
    if (path.empty()) {
        return IsFolder(ToWide(folder));  // a root such as "\"
    }
    if (IsFolder(path)) {
        return true;
    }
    // Parents first; a drive ("C:") or a share's root stops the climb.
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator != std::wstring::npos && separator > 0 &&
        !makeFolders(FromWide(path.substr(0, separator)))) {
        return false;
    }
    return ::CreateDirectoryW(path.c_str(), nullptr) || IsFolder(path);
}

}  // namespace tarvoline
