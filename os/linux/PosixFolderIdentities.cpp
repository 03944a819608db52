#include "os/linux/PosixFolderIdentities.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "base/Failure.h"
#include "os/linux/AbsolutePath.h"
#include "os/linux/SystemReason.h"

namespace tarvoline {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw Failure(path, SystemReason(error));
}

bool NamesNothing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

FolderIdentity IdentityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// Whether the folder open at fd holds anything.
bool HoldsEntries(int fd, const std::string& path) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(fd), ::closedir);
    if (!listing) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    errno = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            return true;
        }
    }
    if (errno != 0) {
        Fail(path, errno);
    }
    return false;
}

// What a removal would find, looking through one descriptor so that the folder listed is the
// folder compared.
FolderRemoval WouldRemove(const std::string& path, const FolderIdentity& identity) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // O_NOFOLLOW refuses a link, O_DIRECTORY a file: what is there says which.
        const int error = errno;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            const int lookError = errno;
            if (NamesNothing(lookError)) {
                return FolderRemoval::Gone;
            }
            Fail(path, lookError);
        }
        if (!S_ISDIR(status.st_mode)) {
            return FolderRemoval::NotAFolder;
        }
        Fail(path, error);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    if (IdentityOf(status) != identity) {
        ::close(fd);
        return FolderRemoval::Replaced;
    }
    return HoldsEntries(fd, path) ? FolderRemoval::NotEmpty : FolderRemoval::Removed;
}

}  // namespace

std::optional<FolderIdentity> PosixFolderIdentities::identify(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (NamesNothing(error)) {
            return std::nullopt;
        }
        Fail(path, error);
    }
    if (!S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return IdentityOf(status);
}

std::string PosixFolderIdentities::absolute(const std::string& path) {
    return AbsolutePath(path);
}

FolderRemoval PosixFolderIdentities::remove(const std::string& path, const FolderIdentity& identity,
                                            bool dryRun) {
    if (dryRun) {
        return WouldRemove(path, identity);
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        const int error = errno;
        if (NamesNothing(error)) {
            return FolderRemoval::Gone;
        }
        Fail(path, error);
    }
    if (!S_ISDIR(status.st_mode)) {
        return FolderRemoval::NotAFolder;
    }
    if (IdentityOf(status) != identity) {
        return FolderRemoval::Replaced;
    }
    if (::rmdir(path.c_str()) == 0) {
        return FolderRemoval::Removed;
    }
    const int error = errno;
    if (error == ENOTEMPTY || error == EEXIST) {
        return FolderRemoval::NotEmpty;
    }
    if (NamesNothing(error)) {
        return FolderRemoval::Gone;
    }
    Fail(path, error);
}

}  // namespace tarvoline
