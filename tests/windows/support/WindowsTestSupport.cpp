#include "windows/support/WindowsTestSupport.h"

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
