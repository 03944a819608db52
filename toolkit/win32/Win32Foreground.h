#pragma once

#include "services/WindowActivation.h"
#include "ui/form/Foreground.h"

namespace tarvoline {

// Brings a form window to the front with the system's own activation sequence.
class Win32Foreground final : public Foreground {
  public:
    explicit Win32Foreground(WindowActivation& activation) : activation_(activation) {}
    void bringToFront(Form& window) override;

  private:
    WindowActivation& activation_;
};

}  // namespace tarvoline
