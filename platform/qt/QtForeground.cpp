#include "platform/qt/QtForeground.h"

#include <QCoreApplication>
#include <QWidget>

namespace tarvoline {

void QtForeground::bringToFront(Form&) {
    QCoreApplication::processEvents();
    if (window_ == nullptr) {
        return;
    }
    window_->raise();
    window_->activateWindow();
}

}  // namespace tarvoline
