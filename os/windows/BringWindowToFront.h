#pragma once

#include <windows.h>

#include "os/windows/User32Calls.h"

namespace tarvoline {

// Brings window to the front and gives it the input focus even when another program's window has
// it: for the moment of the two calls, this thread's input is attached to the thread of the
// foreground window, whose rights it then shares. No result is looked at; an attach that fails
// (the window is already in front, so the thread would attach to itself) stops nothing. The
// caller lets the window process its pending events first.
void BringWindowToFront(HWND window, User32Calls& calls);
void BringWindowToFront(HWND window);

}  // namespace tarvoline
