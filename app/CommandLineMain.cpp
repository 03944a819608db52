#include "app/CommandLineMain.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CreateNotice.h"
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
    const CreateRunServices services{system.fileSystem, system.clock, system.desktopFolder,
                                     settings};
    DesktopNotices* notices = system.noticesForARunWithoutTerminal();
    if (notices == nullptr) {
        return RunCreate(options, services, std::cout, std::cerr);
    }
    // Nobody reads this run's output as it comes: it is written whole at the end, and the
    // desktop shows it too.
    std::ostringstream out;
    std::ostringstream err;
    const ExitCode code = RunCreate(options, services, out, err);
    std::cout << out.str() << std::flush;
    std::cerr << err.str() << std::flush;
    const Notice notice = CreateNotice(code, out.str(), err.str());
    notices->show(notice.summary, notice.body);
    return code;
}

ExitCode SetUpFileManagers(bool remove) {
    SystemServices system;
    for (const std::string& line : system.setUpFileManagers(remove)) {
        std::cout << line << '\n';
    }
    return ExitCode::Done;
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
        case CommandLine::Kind::SetupFileManagers:
            break;
    }
    // The Create command reports its own failures; anything else that goes wrong is still one
    // line and the failure code for the script, never an abort.
    try {
        return Code(line.kind == CommandLine::Kind::Create ? RunCreateHere(line.options)
                                                           : SetUpFileManagers(line.remove));
    } catch (const std::exception& error) {
        std::cerr << "tarvoline: " << error.what() << '\n';
        return Code(ExitCode::Failed);
    }
}

}  // namespace tarvoline
