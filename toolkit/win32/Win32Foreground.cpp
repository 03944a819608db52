#include "toolkit/win32/Win32Foreground.h"

#include <windows.h>

#include "toolkit/win32/FormWindow.h"

namespace tarvoline {

void Win32Foreground::bringToFront(Form& form) {
    // What the window still has to show, such as the repaint after a box closed, comes first.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!FormWindow::PreTranslate(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    if (const HWND window = FormWindow::WindowOf(form)) {
        activation_.bringToFront(reinterpret_cast<std::uintptr_t>(window));
    }
}

}  // namespace tarvoline
