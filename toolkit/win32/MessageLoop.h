#pragma once

#include <functional>

namespace tarvoline {

// Runs the thread's messages through the form windows until done() holds or the program ends;
// a modal dialog runs one inside the main window's.
void RunMessageLoop(const std::function<bool()>& done);

// Ends every message loop: no further message of the program's windows is handled.
void EndMessageLoops();
bool MessageLoopsEnded();

}  // namespace tarvoline
