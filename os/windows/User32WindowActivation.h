#pragma once

#include "services/WindowActivation.h"

namespace tarvoline {

// Windows refuses a plain activation while another program has the foreground; the user32
// sequence of BringWindowToFront does not.
class User32WindowActivation final : public WindowActivation {
  public:
    void bringToFront(std::uintptr_t nativeWindow) override;
};

}  // namespace tarvoline
