#include "support/FailingFileCalls.h"

#include <cerrno>
#include <cstdlib>

namespace tarvoline::test {

bool FailingFileCalls::step(const char* name) {
    steps.emplace_back(name);
    if (static_cast<int>(steps.size()) != failAt) {
        return false;
    }
    if (crash) {
        std::_Exit(kCrashed);
    }
    errno = EIO;
    return true;
}

int FailingFileCalls::open(const char* path, int flags, mode_t mode) {
    return step("open") ? -1 : PosixFileCalls::open(path, flags, mode);
}

ssize_t FailingFileCalls::read(int fd, void* buffer, std::size_t size) {
    return step("read") ? -1 : PosixFileCalls::read(fd, buffer, size);
}

ssize_t FailingFileCalls::write(int fd, const void* data, std::size_t size) {
    if (step("write")) {
        return -1;
    }
    return PosixFileCalls::write(fd, data, writeLimit > 0 && size > writeLimit ? writeLimit : size);
}

int FailingFileCalls::lstat(const char* path, struct stat* status) {
    return step("lstat") ? -1 : PosixFileCalls::lstat(path, status);
}

int FailingFileCalls::fstat(int fd, struct stat* status) {
    return step("fstat") ? -1 : PosixFileCalls::fstat(fd, status);
}

ssize_t FailingFileCalls::readlink(const char* path, char* buffer, std::size_t size) {
    return step("readlink") ? -1 : PosixFileCalls::readlink(path, buffer, size);
}

int FailingFileCalls::accessAsEffectiveUser(const char* path, int mode) {
    return step("access") ? -1 : PosixFileCalls::accessAsEffectiveUser(path, mode);
}

int FailingFileCalls::fchown(int fd, uid_t owner, gid_t group) {
    return step("fchown") ? -1 : PosixFileCalls::fchown(fd, owner, group);
}

int FailingFileCalls::fchmod(int fd, mode_t mode) {
    return step("fchmod") ? -1 : PosixFileCalls::fchmod(fd, mode);
}

int FailingFileCalls::flock(int fd, int operation) {
    return step("flock") ? -1 : PosixFileCalls::flock(fd, operation);
}

int FailingFileCalls::ftruncate(int fd, off_t length) {
    return step("ftruncate") ? -1 : PosixFileCalls::ftruncate(fd, length);
}

int FailingFileCalls::allocate(int fd, off_t offset, off_t length) {
    return step("allocate") ? -1 : PosixFileCalls::allocate(fd, offset, length);
}

int FailingFileCalls::fsync(int fd) {
    return step("fsync") ? -1 : PosixFileCalls::fsync(fd);
}

int FailingFileCalls::close(int fd) {
    // A failing close still releases the descriptor, as close does.
    const int result = PosixFileCalls::close(fd);
    return step("close") ? -1 : result;
}

int FailingFileCalls::rename(const char* from, const char* to) {
    return step("rename") ? -1 : PosixFileCalls::rename(from, to);
}

int FailingFileCalls::unlink(const char* path) {
    return step("unlink") ? -1 : PosixFileCalls::unlink(path);
}

}  // namespace tarvoline::test
