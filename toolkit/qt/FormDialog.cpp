#include "toolkit/qt/FormDialog.h"

#include <QCloseEvent>

namespace tarvoline {

FormDialog::FormDialog(Form& form, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      // done() closes without a close event, so the model's own close raises no Unload.
      binding_(form, *this, [this] { done(QDialog::Accepted); }) {
    setModal(true);
}

void FormDialog::closeEvent(QCloseEvent* event) {
    binding_.raiseUnload();
    QDialog::closeEvent(event);
}

}  // namespace tarvoline
