#include "os/linux/PosixFileCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarvoline {

int PosixFileCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t PosixFileCalls::read(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t PosixFileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int PosixFileCalls::lstat(const char* path, struct stat* status) {
    return ::lstat(path, status);
}

int PosixFileCalls::fstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

ssize_t PosixFileCalls::readlink(const char* path, char* buffer, std::size_t size) {
    return ::readlink(path, buffer, size);
}

int PosixFileCalls::accessAsEffectiveUser(const char* path, int mode) {
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

int PosixFileCalls::fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int PosixFileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int PosixFileCalls::flock(int fd, int operation) {
    return ::flock(fd, operation);
}

int PosixFileCalls::ftruncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int PosixFileCalls::allocate(int fd, off_t offset, off_t length) {
    const int error = ::posix_fallocate(fd, offset, length);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return 0;
}

int PosixFileCalls::fsync(int fd) {
    return ::fsync(fd);
}

int PosixFileCalls::close(int fd) {
    return ::close(fd);
}

int PosixFileCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int PosixFileCalls::unlink(const char* path) {
    return ::unlink(path);
}

}  // namespace tarvoline
