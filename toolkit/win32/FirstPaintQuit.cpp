#include "toolkit/win32/FirstPaintQuit.h"

#include "toolkit/win32/MessageLoop.h"

namespace tarvoline {

namespace {

WNDPROC shownProcedure = nullptr;

// Chained in front of the window's own procedure rather than put on as a comctl32 subclass: a
// subclass costs every message a look-up of a window property, a round to the server under
// Wine, which the figure would count against the program.
LRESULT CALLBACK QuitAfterPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ::CallWindowProcW(shownProcedure, window, message, wParam, lParam);
    if (message == WM_PAINT) {
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(shownProcedure));
        EndMessageLoops();
    }
    return result;
}

}  // namespace

void QuitOnFirstPaint(HWND window) {
    shownProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(QuitAfterPaint)));
}

}  // namespace tarvoline
