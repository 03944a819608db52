#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLineMain.h"
#include "cli/CommandLineText.h"
#include "cli/ExitCode.h"
#include "os/windows/CommandLineWords.h"
#include "os/windows/ProgramFile.h"
#include "os/windows/SearchPathRegistry.h"
#include "os/windows/StandardOutput.h"
#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

// The command line as a console program, tarvoline.com beside tarvoline.exe: cmd and PowerShell
// find it first for "tarvoline", wait for it and see its exit status, which they do not for a
// window program. Without a command it starts the window program and returns at once. The
// installers also run it to put its folder on PATH and take it off again.

namespace {

using namespace tarvoline;

// The folder this program is in, with its trailing backslash; empty when Windows cannot say.
std::wstring ProgramFolder() {
    const std::wstring file = ProgramFile();
    return file.substr(0, file.find_last_of(L"\\/") + 1);
}

std::wstring WindowProgram() {
    return ProgramFolder() + L"tarvoline.exe";
}

// The installers' own step, no command of the user's: the setup program and its uninstaller run
// "tarvoline.com --installer-add-to-path" or "--installer-remove-from-path", with "--all-users"
// for the machine's PATH, since NSIS cannot hold a long PATH without cutting it. Nothing when
// the words are not that step.
std::optional<int> RunInstallerStep(const std::vector<std::string>& words) {
    const bool add = words.size() > 1 && words[1] == "--installer-add-to-path";
    const bool remove = words.size() > 1 && words[1] == "--installer-remove-from-path";
    if (!add && !remove) {
        return std::nullopt;
    }
    StandardOutputs outputs(false);
    TextOutput& err = outputs.err();
    const bool allUsers = words.size() == 3 && words[2] == "--all-users";
    if (words.size() > 3 || (words.size() == 3 && !allUsers)) {
        err << "tarvoline: " << words[1] << " takes only --all-users\n";
        return static_cast<int>(ExitCode::Failed);
    }
    std::wstring folder = ProgramFolder();
    if (folder.empty()) {
        err << "tarvoline: " << SystemFailure("tarvoline.com", ::GetLastError()).what() << '\n';
        return static_cast<int>(ExitCode::Failed);
    }
    folder.pop_back();
    const SearchPathScope scope =
        allUsers ? SearchPathScope::AllUsers : SearchPathScope::CurrentUser;
    try {
        if (add) {
            AddToSearchPath(scope, folder);
        } else {
            RemoveFromSearchPath(scope, folder);
        }
    } catch (const Failure& failure) {
        err << "tarvoline: " << CommandLineFailure(failure) << '\n';
        return static_cast<int>(ExitCode::Failed);
    }
    return static_cast<int>(ExitCode::Done);
}

int StartWindow() {
    const std::wstring program = WindowProgram();
    std::wstring line =
        L"\"" + program + L"\"" + std::wstring(TextAfterProgramName(::GetCommandLineW()));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process)) {
        const DWORD error = ::GetLastError();
        StandardOutputs outputs(false);
        outputs.err() << "tarvoline: " << SystemFailure(FromWide(program), error).what() << '\n';
        return static_cast<int>(ExitCode::Failed);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(ExitCode::Done);
}

}  // namespace

int wmain() {
    const std::vector<std::string> words = CommandLineWords(::GetCommandLineW());
    std::vector<const char*> argv;
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    if (const std::optional<int> code = RunInstallerStep(words)) {
        return *code;
    }
    const int argc = static_cast<int>(argv.size());
    if (!IsCommandLineStart(argc, argv.data())) {
        return StartWindow();
    }
    StandardOutputs outputs(WantsUtf8Output(argc, argv.data()));
    return RunCommandLine(argc, argv.data(), outputs.out(), outputs.err());
}
