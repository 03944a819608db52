#pragma once

#include "services/MessageBoxes.h"

namespace tarvoline {

// Message boxes as QMessageBox, modal over the active window.
class QtMessageBoxes final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest& request) override;
};

}  // namespace tarvoline
