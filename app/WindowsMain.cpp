#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLineMain.h"
#include "app/MainWindowServices.h"
#include "os/SystemServices.h"
#include "os/windows/CommandLineWords.h"
#include "os/windows/StandardOutput.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/Win32Foreground.h"
#include "toolkit/win32/Win32MessageBoxes.h"
#include "toolkit/win32/Win32ModalDialogs.h"
#include "toolkit/win32/Win32ProgramEnd.h"
#include "ui/form/ModelCalls.h"
#include "ui/form/ModelFault.h"
#include "ui/main/FrmMain.h"

#ifdef TARVOLINE_QUIT_ON_FIRST_PAINT
#include "toolkit/win32/FirstPaintQuit.h"
#endif

namespace {

using namespace tarvoline;

// A window program has no console of its own: the command line writes where it was sent, or to
// the console of the program that started it (start /wait, a .bat). Started from Explorer it has
// neither, and its run tells what went wrong in a message box.
void AttachParentConsole() {
    if (!NobodyReadsOutput() || !::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    const HANDLE console =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
        ::SetStdHandle(STD_OUTPUT_HANDLE, console);
        ::SetStdHandle(STD_ERROR_HANDLE, console);
    }
}

int RunInConsole(const std::vector<const char*>& argv) {
    AttachParentConsole();
    const int argc = static_cast<int>(argv.size());
    StandardOutputs outputs(WantsUtf8Output(argc, argv.data()));
    return RunCommandLine(argc, argv.data(), outputs.out(), outputs.err());
}

int RunWindow() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    SystemServices system;
    Win32MessageBoxes messageBoxes;
    // After a fault nothing of the program runs again: not the exit steps, not a destructor.
    ModelFault fault(messageBoxes, [] { ::ExitProcess(EXIT_FAILURE); });
    ModelCalls::setFaultHandler([&fault](const std::string& what) { fault.report(what); });
    Win32ProgramEnd programEnd;
    Win32Foreground foreground(*system.windowActivation());
    Win32ModalDialogs dialogs;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    RunRecord runRecord(system, settings);
    FrmMain form(MainWindowServices(system, messageBoxes, programEnd, foreground, dialogs, settings,
                                    runRecord));
    // A fault in the start is shown and ends the program, as one in any later call does.
    bool started = false;
    ModelCalls start;
    start.run([&] { started = form.Initialize(); });
    if (!started) {
        return 0;
    }
    FormWindow window(form, nullptr);
    window.setTimer(1000, [&form] { form.ClockTick(); });
#ifdef TARVOLINE_QUIT_ON_FIRST_PAINT
    // Only the start-up benchmark's own build of the program has this.
    QuitOnFirstPaint(window.window());
#endif
    window.show();
    RunMessageLoop([] { return false; });
    // The settings are saved and the window is hidden: the rest goes with the process at once.
    // Taking the windows down one by one first would keep the ended program alive for a tenth
    // of a second.
    ::ExitProcess(0);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::vector<std::string> arguments = CommandLineWords(::GetCommandLineW());
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    if (IsCommandLineStart(static_cast<int>(argv.size()), argv.data())) {
        return RunInConsole(argv);
    }
    return RunWindow();
}
