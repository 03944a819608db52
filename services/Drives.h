#pragma once

#include <string>
#include <vector>

#include "services/Drive.h"

namespace tarvoline {

class Drives {
  public:
    virtual ~Drives() = default;
    // The drives a user would pick, in the order the drive list offers them.
    virtual std::vector<Drive> list() = 0;
    // The folder (an absolute path) a folder list goes to when the user chooses drive: the
    // process's current folder when it lies on that drive, else the drive's root. A drive that
    // cannot be read (no longer there, not ready) throws Failure with the platform's description of
    // the error.
    virtual std::string enter(const Drive& drive) = 0;
};

}  // namespace tarvoline
