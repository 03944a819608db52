#include "os/windows/ShellHomeFolder.h"

#include <windows.h>

#include <shlobj.h>

#include <cwchar>

#include "os/windows/WideText.h"

namespace tarvoline {

std::optional<std::string> ShellHomeFolder::locate() const {
    wchar_t buffer[MAX_PATH] = {};
    if (!::SHGetSpecialFolderPathW(nullptr, buffer, CSIDL_PROFILE, FALSE)) {
        return std::nullopt;
    }
    return FromWide(std::wstring_view(buffer, ::wcsnlen(buffer, MAX_PATH)));
}

}  // namespace tarvoline
