#pragma once

namespace tarvoline {

// Starts the window part and gives the program's exit code. Where the toolkit is a separate
// shared object (Linux), it is loaded only now, from beside the program or from its installed
// place; a window part that cannot be loaded is said in one line with exit code 1.
int StartWindow(int argc, char* argv[]);

}  // namespace tarvoline
