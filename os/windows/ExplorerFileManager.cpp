#include "os/windows/ExplorerFileManager.h"

#include <windows.h>

#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"
#include "services/OwnFailure.h"

namespace tarvoline {

namespace {

std::string WindowsFolderExplorer() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        throw OwnSubject("engine", "subject.windowsFolder", SystemMessage(::GetLastError()));
    }
    return FromWide(std::wstring_view(folder, length)) + "\\explorer.exe";
}

// Explorer does not share our current folder's meaning of a relative path.
std::wstring FullPath(const std::string& folder) {
    const std::wstring wide = ToWide(folder);
    DWORD size = MAX_PATH;
    for (;;) {
        std::wstring full(size, L'\0');
        const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
        if (length == 0) {
            throw SystemFailure(folder, ::GetLastError());
        }
        if (length < size) {
            full.resize(length);
            return full;
        }
        size = length;
    }
}

}  // namespace

ExplorerFileManager::ExplorerFileManager() : program_(WindowsFolderExplorer()) {}

ExplorerFileManager::ExplorerFileManager(std::string program) : program_(std::move(program)) {}

std::wstring ExplorerFileManager::QuotedArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

void ExplorerFileManager::open(const std::string& folder) {
    const std::wstring program = ToWide(program_);
    std::wstring commandLine = QuotedArgument(program) + L" " + QuotedArgument(FullPath(folder));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNOACTIVATE;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &started)) {
        throw SystemFailure(program_, ::GetLastError());
    }
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
}

}  // namespace tarvoline
