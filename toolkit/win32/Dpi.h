#pragma once

#include <windows.h>

#include "ui/form/Twips.h"

namespace tarvoline {

// The window's dots per inch: its monitor's for a per-monitor aware program, else the system's.
int WindowDpi(HWND window);

// The outer size of a window whose client area is width × height pixels at dpi.
SIZE OuterSize(int width, int height, DWORD style, DWORD extendedStyle, int dpi);

}  // namespace tarvoline
