#include "ui/form/ComboBox.h"

#include <stdexcept>

namespace tarvoline {

void ComboBox::addItem(std::string item) {
    items_.push_back(std::move(item));
    changed();
}

void ComboBox::clear() {
    const bool selectionLost = listIndex_ != -1;
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    changed();
    if (selectionLost && onClick) {
        onClick();
    }
}

void ComboBox::setListIndex(int listIndex) {
    if (listIndex < -1 || listIndex >= static_cast<int>(items_.size())) {
        throw std::out_of_range("combo box index outside its list");
    }
    if (listIndex_ == listIndex) {
        return;
    }
    listIndex_ = listIndex;
    if (style_ == ComboStyle::Editable && listIndex >= 0) {
        text_ = items_[static_cast<std::size_t>(listIndex)];
    }
    changed();
    if (onClick) {
        onClick();
    }
}

std::string ComboBox::text() const {
    if (style_ == ComboStyle::ListOnly) {
        return listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)];
    }
    return text_;
}

void ComboBox::setText(std::string text) {
    if (style_ == ComboStyle::ListOnly) {
        throw std::logic_error("a list-only combo box has no text of its own");
    }
    if (text_ == text && listIndex_ == -1) {
        return;
    }
    text_ = std::move(text);
    listIndex_ = -1;
    changed();
}

void ComboBox::raiseDropDown() {
    if (onDropDown) {
        onDropDown();
    }
}

int ComboBox::raiseKeyPress(int keyAscii) {
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
    return keyAscii;
}

}  // namespace tarvoline
