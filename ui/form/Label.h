#pragma once

#include "ui/form/Control.h"

namespace tarvoline {

class Label final : public Control {
  public:
    Label(std::string name, const Control* container, Place place, std::string caption)
        : Control(ControlKind::Label, std::move(name), -1, container, place, std::move(caption)) {}
};

}  // namespace tarvoline
