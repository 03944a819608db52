#include "toolkit/qt/QtProgramEnd.h"

#include <QApplication>
#include <QWidget>

namespace tarvoline {

namespace {

// One program, one end: the box and dialog services ask without knowing who ended it.
bool endBegun = false;
bool exitingOutsideQt = false;

}  // namespace

void QtProgramEnd::endNow() {
    endBegun = true;
    if (exitingOutsideQt) {
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

bool QtProgramEnd::ending() {
    return endBegun;
}

void QtProgramEnd::processExiting() {
    exitingOutsideQt = true;
}

}  // namespace tarvoline
