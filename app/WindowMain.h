#pragma once

namespace tarvoline {

// The window's whole life: the display check, the toolkit, the main window and its event loop.
// Gives the program's exit code. The one place that starts the toolkit.
int RunWindow(int argc, char* argv[]);

}  // namespace tarvoline
