#pragma once

#include "ui/form/Control.h"

namespace tarvoline {

// One button of an option pair. Selecting one clears its peer; Click runs for the button that
// becomes selected. Clearing a button alone is allowed, so a pair can show neither selected.
class OptionButton final : public Control {
  public:
    OptionButton(std::string name, int index, const Control* container, Place place,
                 std::string caption)
        : Control(ControlKind::OptionButton, std::move(name), index, container, place,
                  std::move(caption)) {}

    static void pair(OptionButton& first, OptionButton& second);
    // The pair's other button; nullptr for a button that is in no pair.
    OptionButton* peer() const { return peer_; }

    bool value() const { return value_; }
    void setValue(bool value);
    // The pair takes one Tab stop, at its selected button; with neither selected, each is one.
    bool takesTabStop() const { return value_ || peer_ == nullptr || !peer_->value_; }

    std::function<void()> onClick;

  private:
    bool value_ = false;
    OptionButton* peer_ = nullptr;
};

}  // namespace tarvoline
