#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "cli/CommandLineMain.h"
#include "platform/qt/GraphicalSession.h"
#include "ui/main/FrmMainControls.h"

int main(int argc, char* argv[]) {
    // Before any Qt object and the display check: the command line needs neither.
    if (tarvoline::IsCommandLineStart(argc, argv)) {
        return tarvoline::RunCommandLine(argc, argv);
    }
    if (!tarvoline::GraphicalSessionAvailable()) {
        std::fputs(
            "Tarvoline needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    tarvoline::FrmMainControls form;
    QWidget window;
    window.setWindowTitle(QString::fromStdString(form.caption()));
    window.show();
    return application.exec();
}
