#include "app/CommandLineMain.h"
#include "app/RunRecord.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "base/Failure.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineText.h"
#include "cli/CreateNotice.h"
#include "cli/CreateRun.h"
#include "cli/UndoRun.h"
#include "cli/Usage.h"
#include "os/SystemServices.h"
#include "services/TextOutput.h"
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
bool EndRun(RunRecord& record, TextOutput& err) {
    if (!record.madeAny()) {
        return false;
    }
    if (const auto failure = record.endRun()) {
        err << "tarvoline: " << CommandLineText("run.cannot-undo", {CommandLineFailure(*failure)})
            << '\n';
        return false;
    }
    return true;
}

ExitCode RunCreateHere(const CreateOptions& options, TextOutput& stdOut, TextOutput& stdErr) {
    SystemServices system;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    RunRecord record(system, settings);
    const CreateRunServices services{record.fileSystem(), system.clock, system.desktopFolder,
                                     system.homeFolder,   settings,     system.fileManager};
    DesktopNotices* notices = system.noticesForARunWithoutTerminal();
    if (notices == nullptr) {
        const ExitCode code = RunCreate(options, services, stdOut, stdErr);
        EndRun(record, stdErr);
        return code;
    }
    // Nobody reads this run's output as it comes: it is written whole at the end, and the
    // desktop shows it too.
    StringOutput out;
    StringOutput err;
    const ExitCode code = RunCreate(options, services, out, err);
    const bool undoable = EndRun(record, err);
    stdOut << out.text();
    stdOut.flush();
    stdErr << err.text();
    const Notice notice = CreateNotice(code, out.text(), err.text());
    if (!undoable) {
        notices->show(Outcome(code), notice.summary, notice.body);
        return code;
    }
    // The file manager's user has no terminal to type "tarvoline undo" in: the notice offers it.
    notices->showOffering(Outcome(code), notice.summary, notice.body, UndoButtonCaption(), [&] {
        StringOutput undoOut;
        StringOutput undoErr;
        UndoJournal journal(FindUndoJournal(settings).path, system.settingsStore,
                            system.journalGuard);
        const ExitCode undone = RunUndo(false, journal, system.folderIdentities, undoOut, undoErr);
        const Notice told = UndoNotice(undone, undoOut.text(), undoErr.text());
        notices->show(Outcome(undone), told.summary, told.body);
    });
    return code;
}

ExitCode Undo(bool dryRun, TextOutput& out, TextOutput& err) {
    SystemServices system;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    UndoJournal journal(FindUndoJournal(settings).path, system.settingsStore, system.journalGuard);
    return RunUndo(dryRun, journal, system.folderIdentities, out, err);
}

ExitCode SetUpFileManagers(bool remove, TextOutput& out) {
    SystemServices system;
    for (const std::string& line : system.setUpFileManagers(remove)) {
        out << line << '\n';
    }
    return ExitCode::Done;
}

// The folders made are only reported once the list has reached standard output: a list lost
// on a full disk or a closed pipe is a failure for the script that reads it. So is the help or
// the version, which a script may read as well.
ExitCode FlushOutput(ExitCode code, TextOutput& out, TextOutput& err,
                     std::string_view notWritten = "output.list-not-written") {
    if (out.flush()) {
        return code;
    }
    const int reason = errno;
    err << "tarvoline: " << CommandLineText(notWritten) << '\n' << std::strerror(reason) << '\n';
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

int RunCommandLine(int argc, const char* const argv[], TextOutput& out, TextOutput& err) {
#ifdef SIGPIPE
    // A reader that has gone away is a failed write like any other, told on standard error and
    // in the exit status, not a silent end by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const CommandLine line = ParseCommandLine(Arguments(argc, argv));
    switch (line.kind) {
        case CommandLine::Kind::Help:
            out << Usage();
            return Code(FlushOutput(ExitCode::Done, out, err, "output.help-not-written"));
        case CommandLine::Kind::Version:
            out << "tarvoline " << TARVOLINE_VERSION << '\n';
            return Code(FlushOutput(ExitCode::Done, out, err, "output.version-not-written"));
        case CommandLine::Kind::Error:
            err << "tarvoline: " << line.error << '\n';
            return Code(ExitCode::Failed);
        case CommandLine::Kind::Create:
        case CommandLine::Kind::SetupFileManagers:
        case CommandLine::Kind::Undo:
            break;
    }
    // The Create command reports its own failures; anything else that goes wrong is still one
    // line and the failure code for the script, never an abort.
    ExitCode code = ExitCode::Failed;
    try {
        if (line.kind == CommandLine::Kind::Create) {
            code = RunCreateHere(line.options, out, err);
        } else if (line.kind == CommandLine::Kind::Undo) {
            code = Undo(line.undoDryRun, out, err);
        } else {
            code = SetUpFileManagers(line.remove, out);
        }
    } catch (const Failure& failure) {
        err << "tarvoline: " << CommandLineFailure(failure) << '\n';
    } catch (const std::exception& error) {
        err << "tarvoline: " << error.what() << '\n';
    }
    return Code(FlushOutput(code, out, err));
}

}  // namespace tarvoline
