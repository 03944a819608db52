#pragma once

#include <windows.h>

namespace tarvoline {

// 1440 twips make an inch; rounded to the nearest pixel at the given dots per inch.
int TwipsToPixels(int twips, int dotsPerInch);

// The window's dots per inch: its monitor's for a per-monitor aware program, else the system's.
int WindowDpi(HWND window);

// The outer size of a window whose client area is width × height pixels at dpi.
SIZE OuterSize(int width, int height, DWORD style, DWORD extendedStyle, int dpi);

}  // namespace tarvoline
