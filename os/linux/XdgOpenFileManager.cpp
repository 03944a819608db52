#include "os/linux/XdgOpenFileManager.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "base/Failure.h"
#include "os/linux/AbsolutePath.h"
#include "os/linux/SystemReason.h"

extern char** environ;

namespace tarvoline {

XdgOpenFileManager::XdgOpenFileManager(std::string program) : program_(std::move(program)) {}

void XdgOpenFileManager::open(const std::string& folder) {
    std::string path = AbsolutePath(folder);
    std::string program = program_;
    char* const argv[] = {program.data(), path.data(), nullptr};
    // posix_spawnp starts it without copying this (threaded, toolkit-holding) process the
    // way fork would.
    pid_t started = 0;
    const int error = ::posix_spawnp(&started, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        throw Failure(program_, SystemReason(error));
    }
    // Nobody waits for the file manager, but its exit is collected, so it never stays a zombie
    // while the window is open.
    std::thread([started] {
        while (::waitpid(started, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace tarvoline
