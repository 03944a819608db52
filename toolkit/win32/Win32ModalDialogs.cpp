#include "toolkit/win32/Win32ModalDialogs.h"

#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/MessageLoop.h"

namespace tarvoline {

void Win32ModalDialogs::showModal(Form& dialog) {
    const HWND owner = FormWindow::Topmost();
    FormWindow window(dialog, owner);
    if (owner != nullptr) {
        ::EnableWindow(owner, FALSE);
    }
    window.show();
    RunMessageLoop([&window] { return window.closed(); });
    // The owner is enabled before the dialog goes, so the activation returns to it.
    if (owner != nullptr) {
        ::EnableWindow(owner, TRUE);
        ::SetActiveWindow(owner);
    }
}

}  // namespace tarvoline
