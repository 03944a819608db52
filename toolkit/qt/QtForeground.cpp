#include "toolkit/qt/QtForeground.h"

#include <QCoreApplication>
#include <QWidget>

namespace tarvoline {

void QtForeground::bringToFront(Form&) {
    QCoreApplication::processEvents();
    if (window_ == nullptr) {
        return;
    }
    if (systemActivation_ != nullptr) {
        systemActivation_->bringToFront(static_cast<std::uintptr_t>(window_->winId()));
        return;
    }
    window_->raise();
    window_->activateWindow();
}

}  // namespace tarvoline
