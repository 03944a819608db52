#include "ui/form/CheckBox.h"

#include <stdexcept>

namespace tarvoline {

void CheckBox::setValue(int value) {
    if (value != 0 && value != 1) {
        throw std::invalid_argument("check box value must be 0 or 1");
    }
    if (value_ == value) {
        return;
    }
    value_ = value;
    changed();
    if (onClick) {
        onClick();
    }
}

}  // namespace tarvoline
