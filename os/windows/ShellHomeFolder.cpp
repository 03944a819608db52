#include "os/windows/ShellHomeFolder.h"

#include <windows.h>

#include <cwchar>

#include "os/windows/ShellFolders.h"
#include "os/windows/WideText.h"

namespace tarvoline {

std::optional<std::string> ShellHomeFolder::locate() const {
    wchar_t buffer[MAX_PATH] = {};
    if (!ShellSpecialFolderPath(CSIDL_PROFILE, buffer)) {
        return std::nullopt;
    }
    return FromWide(std::wstring_view(buffer, ::wcsnlen(buffer, MAX_PATH)));
}

}  // namespace tarvoline
