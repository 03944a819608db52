#include "toolkit/qt/QtModalDialogs.h"

#include "toolkit/qt/FormDialog.h"

namespace tarvoline {

void QtModalDialogs::showModal(Form& dialog) {
    FormDialog window(dialog, owner_);
    window.exec();
}

}  // namespace tarvoline
