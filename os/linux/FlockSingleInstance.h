#pragma once

#include <string>
#include <vector>

#include "services/SingleInstance.h"

namespace tarvoline {

// A folder that may hold the lock file.
struct LockFolder {
    std::string path;
    // A folder of the user's own in a place others can write to: made 0700 when missing, and
    // used only when it is a real folder (not a link), owned by the user, with no rights for
    // anybody else, so that nobody else can hold or replace the lock.
    bool mustBePrivate = false;
};

// A per-user lock file held with flock: the kernel lets go of it when the process ends, so a run
// that crashed or was killed leaves nothing stuck behind.
class FlockSingleInstance final : public SingleInstance {
  public:
    // The per-user runtime folder; without one, a private folder in the temporary folder, and
    // after it one in the user's cache folder.
    static std::vector<LockFolder> defaultLockFolders();
    explicit FlockSingleInstance(std::vector<LockFolder> folders = defaultLockFolders());
    ~FlockSingleInstance() override;
    FlockSingleInstance(const FlockSingleInstance&) = delete;
    FlockSingleInstance& operator=(const FlockSingleInstance&) = delete;

    // The lock is taken in the first folder that can hold it.
    bool claim() override;
    // After a claim: the folder of the lock file that was taken or found held; empty when no
    // folder could hold one.
    const std::string& lockFolder() const { return lockFolder_; }

  private:
    std::vector<LockFolder> folders_;
    std::string lockFolder_;
    int descriptor_ = -1;
};

}  // namespace tarvoline
