#pragma once

#include <QWidget>

#include "toolkit/qt/FormBinding.h"
#include "ui/form/Form.h"

namespace tarvoline {

// A form shown as a main window: fixed size, a close box and no maximize button.
class FormWindow final : public QWidget {
  public:
    explicit FormWindow(Form& form);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool closingForModel_ = false;
    FormBinding binding_;
};

}  // namespace tarvoline
