#include "os/linux/PosixFileSystem.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw Failure(path, SystemReason(error));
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

void PosixFileSystem::checkCreatable(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string parent =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    struct stat status {};
    if (::stat(parent.c_str(), &status) != 0) {
        Fail(path, errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        Fail(path, ENOTDIR);
    }
    // As the creation itself would ask: the effective user, and a file system mounted read-only.
    if (::faccessat(AT_FDCWD, parent.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        Fail(path, errno);
    }
    const long longestName = ::pathconf(parent.c_str(), _PC_NAME_MAX);
    if (path.size() >= PATH_MAX ||
        (longestName > 0 && name.size() > static_cast<std::size_t>(longestName))) {
        Fail(path, ENAMETOOLONG);
    }
}

bool PosixFileSystem::hasEntry(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        return true;
    }
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
        return false;
    }
    Fail(path, error);
}

}  // namespace tarvoline
