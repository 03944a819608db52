#include "platform/qt/QtForeground.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef _WIN32
#include "platform/windows/BringWindowToFront.h"
#endif

namespace tarvoline {

void QtForeground::bringToFront(Form&) {
    QCoreApplication::processEvents();
    if (window_ == nullptr) {
        return;
    }
#ifdef _WIN32
    // Windows refuses a plain activation while another program has the foreground.
    BringWindowToFront(reinterpret_cast<HWND>(window_->winId()));
#else
    window_->raise();
    window_->activateWindow();
#endif
}

}  // namespace tarvoline
