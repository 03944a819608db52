#pragma once

#include "services/JournalGuard.h"

namespace tarvoline {

// flock on path + ".lock", a regular file only this user may open, never reached through a link;
// the owner from lstat.
class FlockJournalGuard final : public JournalGuard {
  public:
    std::unique_ptr<HeldLock> lock(const std::string& path) override;
    bool ownedByAnotherUser(const std::string& path) override;
};

}  // namespace tarvoline
