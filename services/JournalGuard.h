#pragma once

#include <memory>
#include <string>

namespace tarvoline {

// A lock held until the object goes away.
class HeldLock {
  public:
    virtual ~HeldLock() = default;
};

// What keeps a small journal file beside the settings sound between processes.
class JournalGuard {
  public:
    virtual ~JournalGuard() = default;

    // Holds the lock of the file at path (a file of its own beside it, path + ".lock"), waiting
    // while another process holds it. Throws Failure when it cannot be had.
    virtual std::unique_ptr<HeldLock> lock(const std::string& path) = 0;
    // True when the file at path is there and another user owns it: what it says is not this
    // user's to act on.
    virtual bool ownedByAnotherUser(const std::string& path) = 0;
};

}  // namespace tarvoline
