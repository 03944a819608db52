#include "os/linux/PosixFolderIdentities.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

// The folder's identity and kind, as statx tells them without following a link in the last part
// (or, with an empty path, of the descriptor itself). False, with errno, when it cannot look.
bool Look(int at, const char* path, FolderIdentity& identity, bool& folder) {
    struct statx status {};
    const int flags = AT_SYMLINK_NOFOLLOW | (path[0] == '\0' ? AT_EMPTY_PATH : 0);
    if (::statx(at, path, flags, STATX_TYPE | STATX_INO | STATX_BTIME, &status) != 0) {
        return false;
    }
    folder = S_ISDIR(status.stx_mode);
    identity.volume = ::makedev(status.stx_dev_major, status.stx_dev_minor);
    identity.file = status.stx_ino;
    identity.birth = (status.stx_mask & STATX_BTIME) != 0
                         ? static_cast<std::uint64_t>(status.stx_btime.tv_sec) * 1000000000u +
                               status.stx_btime.tv_nsec
                         : 0;
    return true;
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
    FolderIdentity found;
    bool folder = false;
    if (!Look(fd, "", found, folder)) {
        const int error = errno;
        ::close(fd);
        Fail(path, error);
    }
    if (found != identity) {
        ::close(fd);
        return FolderRemoval::Replaced;
    }
    return HoldsEntries(fd, path) ? FolderRemoval::NotEmpty : FolderRemoval::Removed;
}

}  // namespace

std::optional<FolderIdentity> PosixFolderIdentities::identify(const std::string& path) {
    FolderIdentity identity;
    bool folder = false;
    if (!Look(AT_FDCWD, path.c_str(), identity, folder)) {
        const int error = errno;
        if (NamesNothing(error)) {
            return std::nullopt;
        }
        Fail(path, error);
    }
    if (!folder) {
        return std::nullopt;
    }
    return identity;
}

std::string PosixFolderIdentities::absolute(const std::string& path) {
    return AbsolutePath(path);
}

FolderRemoval PosixFolderIdentities::remove(const std::string& path, const FolderIdentity& identity,
                                            bool dryRun) {
    if (dryRun) {
        return WouldRemove(path, identity);
    }
    FolderIdentity found;
    bool folder = false;
    if (!Look(AT_FDCWD, path.c_str(), found, folder)) {
        const int error = errno;
        if (NamesNothing(error)) {
            return FolderRemoval::Gone;
        }
        Fail(path, error);
    }
    if (!folder) {
        return FolderRemoval::NotAFolder;
    }
    if (found != identity) {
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
