#include "os/windows/ShellDesktopFolder.h"

#include <windows.h>

#include <cwchar>

#include "os/windows/ShellFolders.h"
#include "os/windows/WideText.h"

namespace tarvoline {

std::optional<std::string> ShellDesktopFolder::locate() const {
    // The wide form of the call, so that a user folder named outside the ANSI code page is found
    // as it is; no owner window, and the folder is not created.
    wchar_t buffer[MAX_PATH] = {};
    if (!ShellSpecialFolderPath(CSIDL_DESKTOPDIRECTORY, buffer)) {
        return std::nullopt;
    }
    return FromWide(std::wstring_view(buffer, ::wcsnlen(buffer, MAX_PATH)));
}

}  // namespace tarvoline
