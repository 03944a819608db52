#pragma once

#include "services/JournalGuard.h"

namespace tarvoline {

// LockFileEx on path + ".lock". The journal lives in the user's own settings folder, or in the
// folder of a portable copy that its user chose; its owner is not looked at.
class Win32JournalGuard final : public JournalGuard {
  public:
    std::unique_ptr<HeldLock> lock(const std::string& path) override;
    bool ownedByAnotherUser(const std::string&) override { return false; }
};

}  // namespace tarvoline
