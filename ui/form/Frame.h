#pragma once

#include "ui/form/Control.h"

namespace tarvoline {

// A captioned container; its controls are placed relative to it.
class Frame final : public Control {
  public:
    Frame(std::string name, const Control* container, Place place, std::string caption)
        : Control(ControlKind::Frame, std::move(name), -1, container, place, std::move(caption)) {}
};

}  // namespace tarvoline
