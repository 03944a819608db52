#include "platform/qt/QtModalDialogs.h"

#include "platform/qt/FormDialog.h"

namespace tarvoline {

void QtModalDialogs::showModal(Form& dialog) {
    FormDialog window(dialog, owner_);
    window.exec();
}

}  // namespace tarvoline
