#pragma once

#include "services/MessageBoxes.h"

class QWidget;

namespace tarvoline {

// Message boxes as QMessageBox, each owned by the window that asks for it: the open dialog
// (the folder picker) while there is one, else the main window. Never the active window, which
// is none for a moment after a box has closed.
class QtMessageBoxes final : public MessageBoxes {
  public:
    // The main window is made after the services it uses; it names itself the owner here.
    void setOwner(QWidget& owner) { owner_ = &owner; }
    MessageAnswer show(const MessageRequest& request) override;

  private:
    QWidget* owner_ = nullptr;
};

}  // namespace tarvoline
