#pragma once

#include <windows.h>

namespace tarvoline {

// The user32 calls that bringing a window to the front is made of, one member per call, so that
// a test can see their order and arguments without a desktop to show windows on.
class User32Calls {
  public:
    virtual ~User32Calls() = default;

    virtual HWND getForegroundWindow();
    // The thread that made window; the process number is not asked for.
    virtual DWORD getWindowThreadProcessId(HWND window);
    virtual BOOL attachThreadInput(DWORD attach, DWORD attachTo, BOOL doAttach);
    virtual BOOL bringWindowToTop(HWND window);
    virtual BOOL setForegroundWindow(HWND window);
};

}  // namespace tarvoline
