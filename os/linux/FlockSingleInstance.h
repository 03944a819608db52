#pragma once

#include <string>

#include "services/SingleInstance.h"

namespace tarvoline {

// A per-user lock file held with flock: the kernel lets go of it when the process ends, so a run
// that crashed or was killed leaves nothing stuck behind.
class FlockSingleInstance final : public SingleInstance {
  public:
    // The lock file in the per-user runtime folder, else in the temporary folder.
    static std::string defaultLockPath();
    explicit FlockSingleInstance(std::string lockPath = defaultLockPath());
    ~FlockSingleInstance() override;
    FlockSingleInstance(const FlockSingleInstance&) = delete;
    FlockSingleInstance& operator=(const FlockSingleInstance&) = delete;

    bool claim() override;

  private:
    std::string lockPath_;
    int descriptor_ = -1;
};

}  // namespace tarvoline
