#include "ui/form/OptionButton.h"

namespace tarvoline {

void OptionButton::pair(OptionButton& first, OptionButton& second) {
    first.peer_ = &second;
    second.peer_ = &first;
}

void OptionButton::setValue(bool value) {
    if (value_ == value) {
        return;
    }
    value_ = value;
    if (value && peer_ != nullptr && peer_->value_) {
        peer_->value_ = false;
        peer_->changed();
    }
    changed();
    if (value && onClick) {
        onClick();
    }
}

}  // namespace tarvoline
