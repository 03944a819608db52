#include "cli/CommandLineMain.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CreateRun.h"
#include "cli/Usage.h"
#include "platform/APIDec.h"
#include "platform/linux/PosixFileCalls.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/PosixTextFileStore.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/XdgDesktopFolder.h"
#include "platform/linux/XdgSettingsLocation.h"
#include "settings/editIni.h"

namespace tarvoline {

namespace {

int Code(ExitCode code) {
    return static_cast<int>(code);
}

ExitCode RunCreateHere(const CreateOptions& options) {
    PosixFileSystem fileSystem;
    SystemClock clock;
    const XdgDesktopFolder desktop = XdgDesktopFolder::fromEnvironment();
    PosixFileCalls calls;
    PosixTextFileStore store(calls);
    PrivateProfile profile(store);
    XdgSettingsLocation location;
    EditIni settings(profile, location);
    return RunCreate(options, {fileSystem, clock, desktop, settings}, std::cout, std::cerr);
}

std::vector<std::string> Arguments(int argc, const char* const argv[]) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace

bool IsCommandLineStart(int argc, const char* const argv[]) {
    return WantsCommandLine(Arguments(argc, argv));
}

int RunCommandLine(int argc, const char* const argv[]) {
    const CommandLine line = ParseCommandLine(Arguments(argc, argv));
    switch (line.kind) {
        case CommandLine::Kind::Help:
            std::cout << Usage();
            return Code(ExitCode::Done);
        case CommandLine::Kind::Error:
            std::cerr << "tarvoline: " << line.error << '\n';
            return Code(ExitCode::Failed);
        case CommandLine::Kind::Create:
            break;
    }
    // The Create command reports its own failures; anything else that goes wrong is still one
    // line and the failure code for the script, never an abort.
    try {
        return Code(RunCreateHere(line.options));
    } catch (const std::exception& error) {
        std::cerr << "tarvoline: " << error.what() << '\n';
        return Code(ExitCode::Failed);
    }
}

}  // namespace tarvoline
