#include "os/linux/FlockJournalGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "os/linux/SystemReason.h"
#include "services/OwnFailure.h"

namespace tarvoline {

namespace {

// Closing the descriptor lets the lock go.
class FlockHeld final : public HeldLock {
  public:
    explicit FlockHeld(int fd) : fd_(fd) {}
    ~FlockHeld() override { ::close(fd_); }
    FlockHeld(const FlockHeld&) = delete;
    FlockHeld& operator=(const FlockHeld&) = delete;

  private:
    int fd_;
};

}  // namespace

std::unique_ptr<HeldLock> FlockJournalGuard::lock(const std::string& path) {
    const std::string lockPath = path + ".lock";
    const int fd = ::open(lockPath.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        throw Failure(lockPath, SystemReason(errno));
    }
    auto held = std::make_unique<FlockHeld>(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw OwnReason(lockPath, "engine", "reason.notARegularFile");
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            throw Failure(lockPath, SystemReason(errno));
        }
    }
    return held;
}

bool FlockJournalGuard::ownedByAnotherUser(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && status.st_uid != ::geteuid();
}

}  // namespace tarvoline
