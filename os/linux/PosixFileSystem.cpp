#include "os/linux/PosixFileSystem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "base/Failure.h"

namespace tarvoline {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw Failure(path + ": " + std::strerror(error));
}

}  // namespace

bool PosixFileSystem::isFolder(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode);
    }
    const int error = errno;
    // A folder the user may not look into is, for them, no folder there, as on Windows.
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP ||
        error == EACCES) {
        return false;
    }
    Fail(path, error);
}

bool PosixFileSystem::createFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0777) == 0) {
        return true;
    }
    const int error = errno;
    if (error == EEXIST) {
        return false;
    }
    Fail(path, error);
}

}  // namespace tarvoline
