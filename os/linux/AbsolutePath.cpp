#include "os/linux/AbsolutePath.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/Failure.h"
#include "os/linux/SystemReason.h"
#include "services/OwnFailure.h"

namespace tarvoline {

std::string AbsolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    char* current = ::getcwd(nullptr, 0);
    if (current == nullptr) {
        throw OwnSubject("engine", "subject.currentFolder", SystemReason(errno));
    }
    std::string absolute(current);
    std::free(current);
    return absolute + "/" + path;
}

}  // namespace tarvoline
