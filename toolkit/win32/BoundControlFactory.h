#pragma once

#include <memory>

#include "toolkit/win32/BoundControl.h"

namespace tarvoline {

class OptionButtonControl;

// The child window for a control of the model. previousOption is the option button made just
// before, in the same container and Tab order, when there is one: the two make a pair.
std::unique_ptr<BoundControl> CreateBoundControl(Control& control, ControlHost& host,
                                                 OptionButtonControl* previousOption);

}  // namespace tarvoline
