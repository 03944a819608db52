#include "toolkit/qt/FocusRefusal.h"

#include <QWidget>

namespace tarvoline {

bool FocusRefused(const QWidget& target) {
    return (target.focusPolicy() & Qt::ClickFocus) != 0 &&
           target.window()->focusWidget() != &target;
}

}  // namespace tarvoline
