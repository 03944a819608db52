#pragma once

#include <memory>

#include "toolkit/win32/BoundControl.h"

namespace tarvoline {

class OptionButtonControl;

// The child window for a control of the model. previousOption is the first button of an option
// pair, already made, for its second; nullptr for any other control.
std::unique_ptr<BoundControl> CreateBoundControl(Control& control, ControlHost& host,
                                                 OptionButtonControl* previousOption);

}  // namespace tarvoline
