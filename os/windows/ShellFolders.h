#pragma once

#include <windows.h>

#include <shlobj.h>

namespace tarvoline {

// The shell's folders, as SHGetFolderPathW (the current path, no token) and
// SHGetSpecialFolderPathW (no owner, never created) give them. shell32 is looked up on the first
// call rather than imported: it and the libraries it brings cost a start that asks for no
// folder of the shell several milliseconds.
HRESULT ShellFolderPath(int folder, wchar_t (&path)[MAX_PATH]);
bool ShellSpecialFolderPath(int folder, wchar_t (&path)[MAX_PATH]);

}  // namespace tarvoline
