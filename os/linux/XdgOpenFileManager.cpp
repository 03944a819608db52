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

namespace {

constexpr std::chrono::milliseconds kLookAgain{10};

// Nobody waits for a file manager that goes on running, but its exit is collected, so it never
// stays a zombie while the window is open.
void CollectWhenItEnds(pid_t process) {
    std::thread([process] {
        while (::waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

std::string EndReason(const std::string& program, int status) {
    if (WIFSIGNALED(status)) {
        return program + " was ended by signal " + std::to_string(WTERMSIG(status));
    }
    return program + " ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

XdgOpenFileManager::XdgOpenFileManager(std::string program) : program_(std::move(program)) {}

XdgOpenFileManager::~XdgOpenFileManager() {
    for (const Started& started : started_) {
        CollectWhenItEnds(started.process);
    }
}

void XdgOpenFileManager::open(const std::string& folder) {
    std::string path = AbsolutePath(folder);
    std::string program = program_;
    char* const argv[] = {program.data(), path.data(), nullptr};
    // posix_spawnp starts it without copying this (threaded, toolkit-holding) process the
    // way fork would.
    pid_t process = 0;
    const int error = ::posix_spawnp(&process, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        throw Failure(program_, SystemReason(error));
    }
    started_.push_back({process, folder});
}

std::optional<FailedOpening> XdgOpenFileManager::confirmOpened() {
    std::vector<Started> waiting;
    waiting.swap(started_);
    std::vector<std::optional<std::string>> failures(waiting.size());
    std::vector<bool> ended(waiting.size(), false);
    std::size_t running = waiting.size();
    const auto deadline = std::chrono::steady_clock::now() + kFailureWait;
    while (running > 0) {
        for (std::size_t at = 0; at < waiting.size(); ++at) {
            if (ended[at]) {
                continue;
            }
            int status = 0;
            const pid_t got = ::waitpid(waiting[at].process, &status, WNOHANG);
            if (got == 0 || (got < 0 && errno == EINTR)) {
                continue;
            }
            // Ended, or collected by someone else (ECHILD): nothing more can be known of it.
            ended[at] = true;
            --running;
            if (got > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                failures[at] = EndReason(program_, status);
            }
        }
        if (running == 0 || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(kLookAgain);
    }
    for (std::size_t at = 0; at < waiting.size(); ++at) {
        if (!ended[at]) {
            CollectWhenItEnds(waiting[at].process);
        }
    }
    for (std::size_t at = 0; at < waiting.size(); ++at) {
        if (failures[at]) {
            return FailedOpening{waiting[at].folder, *failures[at]};
        }
    }
    return std::nullopt;
}

}  // namespace tarvoline
