#pragma once

#include "services/ProgramEnd.h"

namespace tarvoline {

// Leaves the event loop; main then returns and the windows go without another event.
class QtProgramEnd final : public ProgramEnd {
  public:
    void endNow() override;
};

}  // namespace tarvoline
