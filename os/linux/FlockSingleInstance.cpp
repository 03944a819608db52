#include "os/linux/FlockSingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace tarvoline {

std::string FlockSingleInstance::defaultLockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime) + "/tarvoline.lock";
    }
    return "/tmp/tarvoline-" + std::to_string(::getuid()) + ".lock";
}

FlockSingleInstance::FlockSingleInstance(std::string lockPath) : lockPath_(std::move(lockPath)) {}

FlockSingleInstance::~FlockSingleInstance() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool FlockSingleInstance::claim() {
    if (descriptor_ >= 0) {
        return true;
    }
    // O_NOFOLLOW: in a shared temporary folder nobody can point our lock at another file.
    const int descriptor =
        ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        // Without a lock file to agree on, refusing to start would lock the user out for good.
        return true;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

}  // namespace tarvoline
