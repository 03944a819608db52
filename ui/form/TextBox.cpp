#include "ui/form/TextBox.h"

namespace tarvoline {

void TextBox::setText(std::string text) {
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    changed();
    if (onChange) {
        onChange();
    }
}

int TextBox::raiseKeyPress(int keyAscii) {
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
    return keyAscii;
}

}  // namespace tarvoline
