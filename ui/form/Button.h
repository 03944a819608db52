#pragma once

#include "ui/form/Control.h"

namespace tarvoline {

class Button final : public Control {
  public:
    Button(std::string name, int index, const Control* container, Place place, std::string caption)
        : Control(ControlKind::Button, std::move(name), index, container, place,
                  std::move(caption)) {}

    std::function<void()> onClick;
    void raiseClick() {
        if (onClick) {
            onClick();
        }
    }
};

}  // namespace tarvoline
