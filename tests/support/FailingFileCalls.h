#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "os/linux/PosixFileCalls.h"

namespace tarvoline::test {

// The real system calls, made to fail on cue: the call numbered failAt (from 1) fails with EIO
// without doing anything, or, with crash set, ends the process there as a power cut or a kill
// would, with the exit code kCrashed and no clean-up. writeLimit makes each write take at most
// that many bytes, as the kernel may, so that a save is made of several writes. Every call's name
// is recorded in steps.
class FailingFileCalls final : public PosixFileCalls {
  public:
    static constexpr int kCrashed = 86;

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, std::size_t size) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int lstat(const char* path, struct stat* status) override;
    int fstat(int fd, struct stat* status) override;
    ssize_t readlink(const char* path, char* buffer, std::size_t size) override;
    int accessAsEffectiveUser(const char* path, int mode) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int fchmod(int fd, mode_t mode) override;
    int flock(int fd, int operation) override;
    int ftruncate(int fd, off_t length) override;
    int allocate(int fd, off_t offset, off_t length) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;

    int failAt = 0;
    bool crash = false;
    std::size_t writeLimit = 0;
    std::vector<std::string> steps;

  private:
    // True when this call is the one to fail.
    bool step(const char* name);
};

}  // namespace tarvoline::test
