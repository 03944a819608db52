#include "app/WindowMain.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/MainWindowServices.h"
#include "os/SystemServices.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "toolkit/qt/ComeForwardWatch.h"
#include "toolkit/qt/EndAtExit.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/GraphicalSession.h"
#include "toolkit/qt/JapaneseFonts.h"
#include "toolkit/qt/QtForeground.h"
#include "toolkit/qt/QtMessageBoxes.h"
#include "toolkit/qt/QtModalDialogs.h"
#include "toolkit/qt/QtProgramEnd.h"
#include "toolkit/qt/QtTranslation.h"
#include "toolkit/qt/SessionEnd.h"
#include "ui/form/ModelCalls.h"
#include "ui/form/ModelFault.h"
#include "ui/main/FrmMain.h"

#ifdef TARVOLINE_QUIT_ON_FIRST_PAINT
#include "toolkit/qt/FirstPaintQuit.h"
#endif

namespace tarvoline {

int RunWindow(int argc, char* argv[]) {
    GraphicalSession session;
    if (session.missing()) {
        std::fprintf(stderr, "%s\n", session.missing()->c_str());
        return 1;
    }
    const std::string activationToken = SystemServices::activationToken();
    QApplication application(argc, argv);
    session.release();
    UseJapaneseFonts();
    LoadQtTranslationOfTheCatalogue(application);
    // The sizes a window icon is drawn at. Every size given is decoded at start; a 256-pixel
    // image alone cost the start 8 % more.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/tarvoline-%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    SystemServices system;
    QtMessageBoxes messageBoxes;
    // After a fault nothing of the program runs again: not the exit steps, not a destructor.
    ModelFault fault(messageBoxes, [] { std::_Exit(EXIT_FAILURE); });
    ModelCalls::setFaultHandler([&fault](const std::string& what) { fault.report(what); });
    QtProgramEnd programEnd;
    QtForeground foreground(system.windowActivation());
    QtModalDialogs dialogs;
    PrivateProfile profile(system.settingsStore);
    EditIni settings(profile, system.settingsLocation);
    RunRecord runRecord(system, settings);
    FrmMain form(MainWindowServices(system, messageBoxes, programEnd, foreground, dialogs, settings,
                                    runRecord));
    // The start, the session's end and the clock call the model too, through the same barrier.
    ModelCalls outsideCalls;
    if (!outsideCalls.run([&form] { return form.Initialize(); })) {
        // Another copy runs: its window comes forward instead, and this one just ends.
        system.askRunningCopyToComeForward(activationToken);
        return 0;
    }

    FormWindow window(form);
    foreground.setWindow(window);
    messageBoxes.setOwner(window);
    dialogs.setOwner(window);
    SessionEnd sessionEnd([&] { outsideCalls.run([&form] { form.raiseUnload(); }); });
    EndAtExit endAtExit([&] { outsideCalls.run([&form] { form.raiseUnload(); }); });
    const std::unique_ptr<ComeForwardRequests> comeForwardRequests = system.comeForwardRequests();
    ComeForwardWatch comeForward(*comeForwardRequests, window);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout,
                     [&] { outsideCalls.run([&form] { form.ClockTick(); }); });
    clock.start(1000);
#ifdef TARVOLINE_QUIT_ON_FIRST_PAINT
    // Only the start-up benchmark's own build of the program has this.
    QuitOnFirstPaint(window);
#endif
    window.show();
    return application.exec();
}

}  // namespace tarvoline
