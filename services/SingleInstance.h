#pragma once

namespace tarvoline {

class SingleInstance {
  public:
    virtual ~SingleInstance() = default;
    // True when no other instance of the program runs for this user; from then on this process
    // holds the claim until it ends, however it ends.
    virtual bool claim() = 0;
};

}  // namespace tarvoline
