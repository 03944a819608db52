#include "app/CommandLineMain.h"
#include "app/WindowStart.h"
#include "cli/StdioOutput.h"

int main(int argc, char* argv[]) {
    using namespace tarvoline;
    // The command line needs neither the toolkit nor a display, so it never loads them.
    if (IsCommandLineStart(argc, argv)) {
        StdioStandardOutputs outputs;
        return RunCommandLine(argc, argv, outputs.out(), outputs.err());
    }
    return StartWindow(argc, argv);
}
