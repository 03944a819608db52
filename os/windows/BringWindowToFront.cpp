#include "os/windows/BringWindowToFront.h"

namespace tarvoline {

void BringWindowToFront(HWND window, User32Calls& calls) {
    const HWND foreground = calls.getForegroundWindow();
    const DWORD foregroundThread = calls.getWindowThreadProcessId(foreground);
    const DWORD ownThread = calls.getWindowThreadProcessId(window);
    calls.attachThreadInput(ownThread, foregroundThread, TRUE);
    calls.bringWindowToTop(window);
    calls.setForegroundWindow(window);
    calls.attachThreadInput(ownThread, foregroundThread, FALSE);
}

void BringWindowToFront(HWND window) {
    User32Calls calls;
    BringWindowToFront(window, calls);
}

}  // namespace tarvoline
