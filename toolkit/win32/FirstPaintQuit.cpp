#include "toolkit/win32/FirstPaintQuit.h"

#include <commctrl.h>

#include "toolkit/win32/MessageLoop.h"

namespace tarvoline {

namespace {

LRESULT CALLBACK QuitAfterPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR id, DWORD_PTR) {
    const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        ::RemoveWindowSubclass(window, QuitAfterPaint, id);
        EndMessageLoops();
    }
    return result;
}

}  // namespace

void QuitOnFirstPaint(HWND window) {
    ::SetWindowSubclass(window, QuitAfterPaint, 1, 0);
}

}  // namespace tarvoline
