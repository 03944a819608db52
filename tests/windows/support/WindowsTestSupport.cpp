#include "windows/support/WindowsTestSupport.h"

#include <utility>

#include <stdexcept>

#include "os/windows/WideText.h"

namespace tarvoline::test {

std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(ToWide(text));
}

std::string Utf8Text(const std::filesystem::path& path) {
    return FromWide(path.wstring());
}

std::filesystem::path TestProgramFolder() {
    wchar_t file[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, file, MAX_PATH);
    return std::filesystem::path(std::wstring(file, length)).parent_path();
}

char UnusedDriveLetter() {
    const DWORD drives = ::GetLogicalDrives();
    for (char letter = 'Y'; letter > 'C'; --letter) {
        if ((drives & (1u << (letter - 'A'))) == 0) {
            return letter;
        }
    }
    throw std::runtime_error("every drive letter is taken");
}

bool WaitForFile(const std::filesystem::path& file, DWORD timeoutMs) {
    const ULONGLONG until = ::GetTickCount64() + timeoutMs;
    for (;;) {
        std::error_code ignored;
        if (std::filesystem::exists(file, ignored)) {
            return true;
        }
        if (::GetTickCount64() >= until) {
            return false;
        }
        ::Sleep(20);
    }
}

HWND VisibleWindowOf(HANDLE process) {
    const DWORD id = ::GetProcessId(process);
    for (int tries = 0; tries < 600; ++tries) {
        std::pair<DWORD, HWND> search{id, nullptr};
        ::EnumWindows(
            [](HWND window, LPARAM into) -> BOOL {
                auto& [wanted, found] = *reinterpret_cast<std::pair<DWORD, HWND>*>(into);
                DWORD owner = 0;
                ::GetWindowThreadProcessId(window, &owner);
                if (owner == wanted && ::IsWindowVisible(window)) {
                    found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.second != nullptr) {
            return search.second;
        }
        if (::WaitForSingleObject(process, 100) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
    return nullptr;
}

DWORD ExitCodeOf(HANDLE process, DWORD timeoutMs) {
    DWORD code = STILL_ACTIVE;
    if (::WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0) {
        ::GetExitCodeProcess(process, &code);
    }
    return code;
}

}  // namespace tarvoline::test
