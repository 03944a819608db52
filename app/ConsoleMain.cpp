#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLineMain.h"
#include "cli/ExitCode.h"
#include "os/windows/CommandLineWords.h"
#include "os/windows/StandardOutput.h"
#include "os/windows/SystemFailure.h"
#include "os/windows/WideText.h"

// The command line as a console program, tarvoline.com beside tarvoline.exe: cmd and PowerShell
// find it first for "tarvoline", wait for it and see its exit status, which they do not for a
// window program. Without a command it starts the window program and returns at once.

namespace {

using namespace tarvoline;

std::wstring WindowProgram() {
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::wstring file(size, L'\0');
        const DWORD length = ::GetModuleFileNameW(nullptr, file.data(), size);
        if (length == 0) {
            return L"tarvoline.exe";
        }
        if (length < size) {
            file.resize(length);
            return file.substr(0, file.find_last_of(L"\\/") + 1) + L"tarvoline.exe";
        }
    }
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
        const StandardStreams streams(false);
        std::cerr << "tarvoline: " << SystemFailure(FromWide(program), error).what() << '\n';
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
    const int argc = static_cast<int>(argv.size());
    if (!IsCommandLineStart(argc, argv.data())) {
        return StartWindow();
    }
    const StandardStreams streams(WantsUtf8Output(argc, argv.data()));
    return RunCommandLine(argc, argv.data());
}
