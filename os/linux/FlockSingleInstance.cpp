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

int OpenLockFile(const LockFolder& folder) {
    const int parent = OpenFolder(folder);
    if (parent < 0) {
        return -1;
    }
    const int descriptor =
        ::openat(parent, kLockName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
