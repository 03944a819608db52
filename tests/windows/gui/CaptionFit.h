#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarvoline::test {

// Every caption of the window's labels, buttons, check boxes, option buttons and frames that is
// wider, in the font its control actually selected, than the room the control gives its text;
// each named with its widths, so that a failed check says where and by how much. Empty when
// every caption fits.
std::vector<std::string> CaptionsWiderThanTheirControls(HWND window);

}  // namespace tarvoline::test
