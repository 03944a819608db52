#pragma once

namespace tarvoline {

class ProgramEnd {
  public:
    virtual ~ProgramEnd() = default;
    // Ends the program once the current event returns; no further event of its windows runs.
    virtual void endNow() = 0;
};

}  // namespace tarvoline
