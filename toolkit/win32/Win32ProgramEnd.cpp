#include "toolkit/win32/Win32ProgramEnd.h"

#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/MessageLoop.h"

namespace tarvoline {

void Win32ProgramEnd::endNow() {
    FormWindow::HideAll();
    EndMessageLoops();
}

}  // namespace tarvoline
