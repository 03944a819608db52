#pragma once

#include "ui/form/ModalDialogs.h"

class QWidget;

namespace tarvoline {

// Each dialog is built afresh at its opening, shown modally over the owner (the main window)
// and discarded when it has closed.
class QtModalDialogs final : public ModalDialogs {
  public:
    // The main window is made after the services it uses; it names itself the owner here.
    void setOwner(QWidget& owner) { owner_ = &owner; }
    void showModal(Form& dialog) override;

  private:
    QWidget* owner_ = nullptr;
};

}  // namespace tarvoline
