#include "toolkit/qt/QtModalDialogs.h"

#include "toolkit/qt/FormDialog.h"
#include "toolkit/qt/QtProgramEnd.h"

namespace tarvoline {

void QtModalDialogs::showModal(Form& dialog) {
    if (QtProgramEnd::ending()) {
        throw EndRequested();
    }
    FormDialog window(dialog, owner_);
    window.exec();
    // Closed by the end: whatever the dialog holds was not chosen.
    if (QtProgramEnd::ending()) {
        throw EndRequested();
    }
}

}  // namespace tarvoline
