#include "app/CommandLineMain.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/CommandLine.h"
#include "cli/CreateRun.h"
#include "cli/Usage.h"
#include "os/SystemServices.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"

namespace tarvoline {

namespace {

int Code(ExitCode code) {
    return static_cast<int>(code);
}

ExitCode RunCreateHere(const CreateOptions& options) {
    SystemServices system;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    return RunCreate(options, {system.fileSystem, system.clock, system.desktopFolder, settings},
                     std::cout, std::cerr);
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
        case CommandLine::Kind::Version:
            std::cout << "tarvoline " << TARVOLINE_VERSION << '\n';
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
