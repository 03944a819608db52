#include "toolkit/win32/MessageLoop.h"

#include <windows.h>

#include "toolkit/win32/FormWindow.h"

namespace tarvoline {

namespace {

bool ended = false;

}  // namespace

void RunMessageLoop(const std::function<bool()>& done) {
    MSG msg;
    while (!ended && !done()) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT belongs to the outermost loop, which sees it again.
            if (got == 0) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            }
            return;
        }
        if (!FormWindow::PreTranslate(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        FormWindow::CheckFocusMoves();
    }
}

void EndMessageLoops() {
    ended = true;
    ::PostQuitMessage(0);
}

bool MessageLoopsEnded() {
    return ended;
}

}  // namespace tarvoline
