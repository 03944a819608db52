#pragma once

#include <windows.h>

namespace tarvoline {

// Gives a combo box the closed height it is placed at. Windows sizes the closed box from its
// field's height, which some systems pad by more than a setting takes: the field that gives the
// height is found by measuring, once for each font and height, and then set at once on the
// other boxes.
void ShowClosedHeight(HWND comboBox, int wanted);

}  // namespace tarvoline
