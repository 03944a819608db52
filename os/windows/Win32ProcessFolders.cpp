#include "os/windows/Win32ProcessFolders.h"

#include <windows.h>

#include <vector>

#include "base/FolderPath.h"
#include "os/windows/ProgramFile.h"
#include "os/windows/WideText.h"

namespace tarvoline {

namespace {

// The folder as the folder list writes it; a path that is no folder from a root counts as unknown.
std::optional<std::string> Normal(const std::wstring& folder) {
    const std::string text = FromWide(folder);
    if (!IsAbsolute(text)) {
        return std::nullopt;
    }
    return NormalFolder(text);
}

}  // namespace

std::optional<std::string> Win32ProcessFolders::currentFolder() const {
    const DWORD length = ::GetCurrentDirectoryW(0, nullptr);
    if (length == 0) {
        return std::nullopt;
    }
    std::vector<wchar_t> buffer(length);
    const DWORD written = ::GetCurrentDirectoryW(length, buffer.data());
    if (written == 0 || written >= length) {
        return std::nullopt;
    }
    return Normal(std::wstring(buffer.data(), written));
}

std::optional<std::string> Win32ProcessFolders::programFolder() const {
    std::wstring program = ProgramFile();
    const auto separator = program.find_last_of(L'\\');
    if (separator == std::wstring::npos) {
        return std::nullopt;
    }
    program.resize(separator == 2 ? 3 : separator);
    return Normal(program);
}

}  // namespace tarvoline
