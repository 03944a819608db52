#include "windows/support/WindowsTestSupport.h"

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

}  // namespace tarvoline::test
