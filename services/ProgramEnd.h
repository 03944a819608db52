#pragma once

namespace tarvoline {

class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    // Ends the program once the current event returns; no further event of its windows runs.
    virtual void endNow() = 0;
};

// Thrown by a message box or a dialog that the program's end closed (a signal, the session's
// end): the box was not answered, and the command that asked must take no further step. It is
// no Failure and no std::exception, so that no error path takes it for one; the toolkit's
// outermost call into the model lets it go as the end it is.
class EndRequested final {};

}  // namespace tarvoline
