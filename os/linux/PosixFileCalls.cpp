#include "os/linux/PosixFileCalls.h"

#include <fcntl.h>
#include <unistd.h>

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

int PosixFileCalls::stat(const char* path, struct stat* status) {
    return ::stat(path, status);
}

int PosixFileCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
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
