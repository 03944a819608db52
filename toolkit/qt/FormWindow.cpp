#include "toolkit/qt/FormWindow.h"

#include <QCloseEvent>

namespace tarvoline {

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      binding_(form, *this, [this] {
          closingForModel_ = true;
          close();
          closingForModel_ = false;
      }) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (!closingForModel_) {
        binding_.raiseUnload();
    }
    event->accept();
}

}  // namespace tarvoline
