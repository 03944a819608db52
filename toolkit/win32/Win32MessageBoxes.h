#pragma once

#include "services/MessageBoxes.h"

namespace tarvoline {

// MessageBoxW over the topmost form window, titled "Tarvoline"; the system's language gives the
// button texts.
class Win32MessageBoxes final : public MessageBoxes {
  public:
    MessageAnswer show(const MessageRequest& request) override;
};

}  // namespace tarvoline
