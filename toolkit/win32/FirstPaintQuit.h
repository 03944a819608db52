#pragma once

#include <windows.h>

namespace tarvoline {

// Ends the message loops once the window has painted itself for the first time: what the
// start-up benchmark measures.
void QuitOnFirstPaint(HWND window);

}  // namespace tarvoline
