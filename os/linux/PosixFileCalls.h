#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace tarvoline {

// The system calls that reading and replacing a file are made of, one member per call, so that a
// test can make any single step fail on cue. Each does exactly what the call of its name does,
// errno included.
class PosixFileCalls {
  public:
    virtual ~PosixFileCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int lstat(const char* path, struct stat* status);
    virtual int fstat(int fd, struct stat* status);
    virtual ssize_t readlink(const char* path, char* buffer, std::size_t size);
    // faccessat with AT_EACCESS: may the effective user do mode to the file at path.
    virtual int accessAsEffectiveUser(const char* path, int mode);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int fchmod(int fd, mode_t mode);
    virtual int flock(int fd, int operation);
    virtual int ftruncate(int fd, off_t length);
    // posix_fallocate, but failing as the other calls do: -1 with the error in errno.
    virtual int allocate(int fd, off_t offset, off_t length);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

}  // namespace tarvoline
