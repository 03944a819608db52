#include "PrivateBus.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tarvoline::test {

namespace {

// Starts argv with its standard output on a pipe and gives the first line it prints.
pid_t StartReadingLine(std::vector<std::string> argv, std::string& line) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        throw std::runtime_error("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> args;
    for (std::string& word : argv) {
        args.push_back(word.data());
    }
    args.push_back(nullptr);
    pid_t child = -1;
    const int error = ::posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    char character = 0;
    while (::read(pipe[0], &character, 1) == 1 && character != '\n') {
        line += character;
    }
    ::close(pipe[0]);
    return child;
}

void End(pid_t process) {
    if (process > 0) {
        ::kill(process, SIGTERM);
        ::waitpid(process, nullptr, 0);
    }
}

}  // namespace

PrivateBus::PrivateBus(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "services");
    const std::filesystem::path config = folder / "session.conf";
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                             "Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n  <type>session</type>\n"
                             "  <listen>unix:dir="
                          << folder.string() << "</listen>\n  <servicedir>"
                          << (folder / "services").string()
                          << "</servicedir>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
                             "  </policy>\n</busconfig>\n";
    daemon_ = StartReadingLine({"dbus-daemon", "--config-file=" + config.string(), "--nofork",
                                "--nopidfile", "--print-address=1"},
                               address_);
    if (address_.empty()) {
        throw std::runtime_error("dbus-daemon gave no address");
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
}

PrivateBus::~PrivateBus() {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    End(daemon_);
}

StandIn::StandIn(const std::filesystem::path& log, const std::vector<std::string>& names)
    : log_(log) {
    std::vector<std::string> argv{TARVOLINE_BUS_STANDIN, log.string()};
    argv.insert(argv.end(), names.begin(), names.end());
    std::string ready;
    process_ = StartReadingLine(argv, ready);
    if (ready != "ready") {
        throw std::runtime_error("the stand-in service did not start");
    }
}

StandIn::~StandIn() {
    End(process_);
}

std::vector<std::string> StandIn::calls() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> StandIn::waitForCalls(std::size_t count) const {
    for (int tries = 0; tries < 100; ++tries) {
        if (calls().size() >= count) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return calls();
}

}  // namespace tarvoline::test
