#pragma once

#include "services/ProgramEnd.h"

namespace tarvoline {

// Hides the form windows and ends the message loops.
class Win32ProgramEnd final : public ProgramEnd {
  public:
    void endNow() override;
};

}  // namespace tarvoline
