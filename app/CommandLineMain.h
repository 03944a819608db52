#pragma once

#include "services/TextOutput.h"

namespace tarvoline {

// True when the program's arguments are for the command line rather than the window (see
// WantsCommandLine).
bool IsCommandLineStart(int argc, const char* const argv[]);

// True when the arguments ask "create" to write UTF-8 whatever the code page (Windows).
bool WantsUtf8Output(int argc, const char* const argv[]);

// Runs what the arguments ask for over the real system, writing to the program's standard
// output and error, and gives the program's exit code. Nothing in it needs a display or the
// toolkit.
int RunCommandLine(int argc, const char* const argv[], TextOutput& out, TextOutput& err);

}  // namespace tarvoline
