#pragma once

#include <windows.h>

#include "ui/form/Control.h"

namespace tarvoline::test {

// 1440 twips an inch at 96 dots per inch: 15 twips a pixel, rounded to the nearest.
int Pixels(int twips);
// Where the control belongs in its window's client area at 96 dots per inch, in pixels.
RECT ExpectedPlace(const Control& control);
// Where the child window stands in its parent's client area.
RECT ShownPlace(HWND child);
// The font the child window draws with.
LOGFONTW FontOf(HWND child);

}  // namespace tarvoline::test
