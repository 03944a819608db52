#include "app/CommandLineMain.h"
#include "app/RunRecord.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/CommandLine.h"
#include "cli/CreateNotice.h"
#include "cli/CreateRun.h"
#include "cli/UndoRun.h"
#include "cli/Usage.h"
#include "os/SystemServices.h"
#include "settings/APIDec.h"
#include "settings/UndoJournalPlace.h"
#include "settings/editIni.h"

namespace tarvoline {

namespace {

int Code(ExitCode code) {
    return static_cast<int>(code);
}

NoticeOutcome Outcome(ExitCode code) {
    switch (code) {
        case ExitCode::Done:
            return NoticeOutcome::Done;
        case ExitCode::Skipped:
            return NoticeOutcome::SomethingLeftOut;
        case ExitCode::Failed:
            break;
    }
    return NoticeOutcome::Failed;
}

// True when the run made folders and they are recorded for undo. A run whose undo is lost still
// made its folders: it says so and ends as it would have.
bool EndRun(RunRecord& record, std::ostream& err) {
    if (!record.madeAny()) {
        return false;
    }
    if (const auto failure = record.endRun()) {
        err << "tarvoline: this run cannot be undone: " << *failure << '\n';
        return false;
    }
    return true;
}

ExitCode RunCreateHere(const CreateOptions& options) {
    SystemServices system;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    RunRecord record(system, settings);
    const CreateRunServices services{record.fileSystem(), system.clock, system.desktopFolder,
                                     system.homeFolder,   settings,     system.fileManager};
    DesktopNotices* notices = system.noticesForARunWithoutTerminal();
    if (notices == nullptr) {
        const ExitCode code = RunCreate(options, services, std::cout, std::cerr);
        EndRun(record, std::cerr);
        return code;
    }
    // Nobody reads this run's output as it comes: it is written whole at the end, and the
    // desktop shows it too.
    std::ostringstream out;
    std::ostringstream err;
    const ExitCode code = RunCreate(options, services, out, err);
    const bool undoable = EndRun(record, err);
    std::cout << out.str() << std::flush;
    std::cerr << err.str() << std::flush;
    const Notice notice = CreateNotice(code, out.str(), err.str());
    if (!undoable) {
        notices->show(Outcome(code), notice.summary, notice.body);
        return code;
    }
    // The file manager's user has no terminal to type "tarvoline undo" in: the notice offers it.
    notices->showOffering(Outcome(code), notice.summary, notice.body, UndoButtonCaption(), [&] {
        std::ostringstream undoOut;
        std::ostringstream undoErr;
        UndoJournal journal(FindUndoJournal(settings).path, system.settingsStore,
                            system.journalGuard);
        const ExitCode undone = RunUndo(false, journal, system.folderIdentities, undoOut, undoErr);
        const Notice told = UndoNotice(undone, undoOut.str(), undoErr.str());
        notices->show(Outcome(undone), told.summary, told.body);
    });
    return code;
}

ExitCode Undo(bool dryRun) {
    SystemServices system;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    UndoJournal journal(FindUndoJournal(settings).path, system.settingsStore, system.journalGuard);
    return RunUndo(dryRun, journal, system.folderIdentities, std::cout, std::cerr);
}

ExitCode SetUpFileManagers(bool remove) {
    SystemServices system;
    for (const std::string& line : system.setUpFileManagers(remove)) {
        std::cout << line << '\n';
    }
    return ExitCode::Done;
}

constexpr std::size_t kOutputBlock = 64 * 1024;

// The folders made are only reported once the list has reached standard output: a list lost
// on a full disk or a closed pipe is a failure for the script that reads it. So is the help or
// the version, which a script may read as well.
ExitCode FlushOutput(ExitCode code, const char* what = "the list of folders") {
    std::cout.flush();
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout) {
        return code;
    }
    const int reason = errno;
    std::cerr << "tarvoline: " << what << " could not be written to standard output\n"
              << std::strerror(reason) << '\n';
    return ExitCode::Failed;
}

std::vector<std::string> Arguments(int argc, const char* const argv[]) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace

bool IsCommandLineStart(int argc, const char* const argv[]) {
    return WantsCommandLine(Arguments(argc, argv));
}

bool WantsUtf8Output(int argc, const char* const argv[]) {
    // JSON is UTF-8 wherever it is read.
    const CreateOptions options = ParseCommandLine(Arguments(argc, argv)).options;
    return options.utf8Output || options.report.json;
}

int RunCommandLine(int argc, const char* const argv[]) {
#ifdef SIGPIPE
    // A reader that has gone away is a failed write like any other, told on standard error and
    // in the exit status, not a silent end by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const CommandLine line = ParseCommandLine(Arguments(argc, argv));
    switch (line.kind) {
        case CommandLine::Kind::Help:
            std::cout << Usage();
            return Code(FlushOutput(ExitCode::Done, "the help"));
        case CommandLine::Kind::Version:
            std::cout << "tarvoline " << TARVOLINE_VERSION << '\n';
            return Code(FlushOutput(ExitCode::Done, "the version"));
        case CommandLine::Kind::Error:
            std::cerr << "tarvoline: " << line.error << '\n';
            return Code(ExitCode::Failed);
        case CommandLine::Kind::Create:
        case CommandLine::Kind::SetupFileManagers:
        case CommandLine::Kind::Undo:
            break;
    }
    // Into a pipe or a file the list of folders goes out in large blocks, not a write per
    // folder; a terminal still sees each line as its folder is made. Standard error is tied to
    // standard output, so a message still follows the folders made before it.
    if (::isatty(STDOUT_FILENO) == 0) {
        std::setvbuf(stdout, nullptr, _IOFBF, kOutputBlock);
    }
    // The Create command reports its own failures; anything else that goes wrong is still one
    // line and the failure code for the script, never an abort.
    ExitCode code = ExitCode::Failed;
    try {
        if (line.kind == CommandLine::Kind::Create) {
            code = RunCreateHere(line.options);
        } else if (line.kind == CommandLine::Kind::Undo) {
            code = Undo(line.undoDryRun);
        } else {
            code = SetUpFileManagers(line.remove);
        }
    } catch (const std::exception& error) {
        std::cerr << "tarvoline: " << error.what() << '\n';
    }
    return Code(FlushOutput(code));
}

}  // namespace tarvoline
