#include "os/linux/FlockSingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "os/linux/PosixHomeFolder.h"

namespace tarvoline {

namespace {

constexpr const char* kLockName = "tarvoline.lock";

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (IsAbsolute(cache)) {
        return cache;
    }
    const std::string home = PosixHomeFolder().locate().value_or("");
    return home.empty() ? home : home + "/.cache";
}

// The folder opened without following a link, or -1 when it cannot hold the lock.
int OpenFolder(const LockFolder& folder) {
    if (folder.mustBePrivate && ::mkdir(folder.path.c_str(), 0700) != 0 && errno != EEXIST) {
        return -1;
    }
    const int descriptor =
        ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0 || !folder.mustBePrivate) {
        return descriptor;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// The folder's own lock, held only while a lock file in it is replaced, so that two starts never
// both replace it: the second finds the first one's file, which is its user's.
bool LockFolderBriefly(int folder) {
    for (int tries = 0; tries < 100; ++tries) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        ::usleep(10000);
    }
    return false;
}

bool BelongsToAnotherUser(int folder) {
    struct stat lock {};
    return ::fstatat(folder, kLockName, &lock, AT_SYMLINK_NOFOLLOW) == 0 &&
           lock.st_uid != ::geteuid();
}

// A lock file of another user (left by a run as root with this user's runtime folder) would
// keep this user from ever agreeing on one: in a folder of the user's own it is made anew.
void ReplaceAnotherUsersLock(int folder) {
    if (!BelongsToAnotherUser(folder) || !LockFolderBriefly(folder)) {
        return;
    }
    if (BelongsToAnotherUser(folder)) {
        ::unlinkat(folder, kLockName, 0);
    }
    ::flock(folder, LOCK_UN);
}

int OpenLockFile(const LockFolder& folder) {
    const int parent = OpenFolder(folder);
    if (parent < 0) {
        return -1;
    }
    struct stat owner {};
    if (::fstat(parent, &owner) != 0) {
        ::close(parent);
        return -1;
    }
    if (owner.st_uid == ::geteuid()) {
        ReplaceAnotherUsersLock(parent);
    }
    int descriptor = -1;
    // A file replaced between the two opens is looked for once more.
    for (int tries = 0; tries < 3 && descriptor < 0; ++tries) {
        descriptor =
            ::openat(parent, kLockName, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor >= 0) {
            // Made here by a run as root in another user's folder: the lock is that user's, as
            // the settings file stays its owner's, so that the user's own starts can take it.
            if (owner.st_uid != ::geteuid()) {
                (void)!::fchown(descriptor, owner.st_uid, owner.st_gid);
            }
            break;
        }
        if (errno != EEXIST) {
            break;
        }
        descriptor = ::openat(parent, kLockName, O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0 && errno != ENOENT) {
            break;
        }
    }
    ::close(parent);
    return descriptor;
}

}  // namespace

std::vector<LockFolder> FlockSingleInstance::defaultLockFolders() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (IsAbsolute(runtime)) {
        return {{runtime, false}};
    }
    // The temporary folder is shared with every other user: the lock's folder there must be
    // the user's alone, or whoever made it first could hold the lock or share it.
    std::vector<LockFolder> folders{{"/tmp/tarvoline-" + std::to_string(::getuid()), true}};
    const std::string cacheFolder = CacheFolder();
    if (!cacheFolder.empty()) {
        ::mkdir(cacheFolder.c_str(), 0700);
        folders.push_back({cacheFolder + "/tarvoline", true});
    }
    return folders;
}

FlockSingleInstance::FlockSingleInstance(std::vector<LockFolder> folders)
    : folders_(std::move(folders)) {}

FlockSingleInstance::~FlockSingleInstance() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool FlockSingleInstance::claim() {
    if (descriptor_ >= 0) {
        return true;
    }
    for (const LockFolder& folder : folders_) {
        const int descriptor = OpenLockFile(folder);
        if (descriptor < 0) {
            continue;
        }
        lockFolder_ = folder.path;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            return false;
        }
        descriptor_ = descriptor;
        return true;
    }
    // Without a lock file to agree on, refusing to start would lock the user out for good.
    return true;
}

}  // namespace tarvoline
