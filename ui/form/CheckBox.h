#pragma once

#include "ui/form/Control.h"

namespace tarvoline {

// Value 0 (unchecked) or 1 (checked). Click runs whenever the value changes, by the user or by
// code, nested inside the code that changed it.
class CheckBox final : public Control {
  public:
    CheckBox(std::string name, int index, const Control* container, Place place,
             std::string caption)
        : Control(ControlKind::CheckBox, std::move(name), index, container, place,
                  std::move(caption)) {}

    int value() const { return value_; }
    bool checked() const { return value_ == 1; }
    // Anything but 0 or 1 is a programming error.
    void setValue(int value);
    // What a click of the user does.
    void toggle() { setValue(value_ == 1 ? 0 : 1); }

    std::function<void()> onClick;

  private:
    int value_ = 0;
};

}  // namespace tarvoline
