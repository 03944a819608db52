#include "os/linux/XdgOpenFileManager.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/Failure.h"
#include "os/linux/SystemReason.h"

extern char** environ;

namespace tarvoline {

namespace {

std::string Absolute(const std::string& path) {
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    char* current = ::getcwd(nullptr, 0);
    if (current == nullptr) {
        throw Failure("the current folder", SystemReason(errno));
    }
    std::string absolute(current);
    std::free(current);
    return absolute + "/" + path;
}

}  // namespace

XdgOpenFileManager::XdgOpenFileManager(std::string program) : program_(std::move(program)) {}

void XdgOpenFileManager::open(const std::string& folder) {
    std::string path = Absolute(folder);
    std::string program = program_;
    char* const argv[] = {program.data(), path.data(), nullptr};
    // The intermediate child starts the file manager and ends at once, so the file manager is
    // adopted by init and never lingers as our zombie; its exit code carries the spawn's error.
    const pid_t child = ::fork();
    if (child < 0) {
        throw Failure(program_, SystemReason(errno));
    }
    if (child == 0) {
        pid_t started = 0;
        ::_exit(::posix_spawnp(&started, program.c_str(), nullptr, nullptr, argv, environ));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw Failure(program_, SystemReason(errno));
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const int error = WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
        throw Failure(program_, SystemReason(error));
    }
}

}  // namespace tarvoline
