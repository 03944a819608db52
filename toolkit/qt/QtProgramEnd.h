#pragma once

#include "services/ProgramEnd.h"

namespace tarvoline {

// Leaves the event loop; main then returns and the windows go without another event. Every
// event loop ends with it, a message box's or a dialog's as well: these then throw
// EndRequested instead of giving an answer.
class QtProgramEnd final : public ProgramEnd {
  public:
    void endNow() override;

    // True once the end has begun: a box or dialog closed from now on was closed by the end.
    static bool ending();
    // The process is already ending outside Qt (exit() called while the display went away):
    // an end from now on touches no window and no event loop.
    static void processExiting();
};

}  // namespace tarvoline
