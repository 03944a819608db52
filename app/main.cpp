#include "app/CommandLineMain.h"
#include "app/WindowStart.h"

int main(int argc, char* argv[]) {
    using namespace tarvoline;
    // The command line needs neither the toolkit nor a display, so it never loads them.
    if (IsCommandLineStart(argc, argv)) {
        return RunCommandLine(argc, argv);
    }
    return StartWindow(argc, argv);
}
