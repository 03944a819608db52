#include "toolkit/qt/QtProgramEnd.h"

#include <QApplication>
#include <QWidget>

namespace tarvoline {

void QtProgramEnd::endNow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

}  // namespace tarvoline
