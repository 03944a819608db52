#pragma once

#include <windows.h>

namespace tarvoline {

// The shell's small folder icon, open or closed; where the shell has no stock icons (Wine), the
// icon it shows for any folder. shell32 is looked up on the first call rather than imported: it
// and the libraries it brings would cost the main window's start, which shows no icon, several
// milliseconds.
HICON ShellFolderIcon(bool open);

}  // namespace tarvoline
