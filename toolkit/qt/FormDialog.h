#pragma once

#include <QDialog>

#include "toolkit/qt/FormBinding.h"
#include "ui/form/Form.h"

namespace tarvoline {

// A form shown as a modal dialog over its owner: fixed size, a close box only. exec() returns
// once the model has closed it or the user closed it with the close box.
class FormDialog final : public QDialog {
  public:
    FormDialog(Form& form, QWidget* owner);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FormBinding binding_;
};

}  // namespace tarvoline
