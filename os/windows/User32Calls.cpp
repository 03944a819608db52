#include "os/windows/User32Calls.h"

namespace tarvoline {

HWND User32Calls::getForegroundWindow() {
    return ::GetForegroundWindow();
}

DWORD User32Calls::getWindowThreadProcessId(HWND window) {
    return ::GetWindowThreadProcessId(window, nullptr);
}

BOOL User32Calls::attachThreadInput(DWORD attach, DWORD attachTo, BOOL doAttach) {
    return ::AttachThreadInput(attach, attachTo, doAttach);
}

BOOL User32Calls::bringWindowToTop(HWND window) {
    return ::BringWindowToTop(window);
}

BOOL User32Calls::setForegroundWindow(HWND window) {
    return ::SetForegroundWindow(window);
}

}  // namespace tarvoline
