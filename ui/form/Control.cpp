#include "ui/form/Control.h"

namespace tarvoline {

Control::Control(ControlKind kind, std::string name, int index, const Control* container,
                 Place place, std::string caption)
    : kind_(kind),
      name_(std::move(name)),
      index_(index),
      container_(container),
      place_(place),
      caption_(std::move(caption)) {}

std::string Control::objectName() const {
    return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

void Control::setTop(int top) {
    if (place_.top == top) {
        return;
    }
    place_.top = top;
    changed();
}

void Control::setTabIndex(int tabIndex) {
    tabIndex_ = tabIndex;
}

void Control::setFont(FontSpec font) {
    font_ = std::move(font);
    changed();
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    changed();
}

void Control::setVisible(bool visible) {
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    changed();
}

void Control::setCaption(std::string caption) {
    if (caption_ == caption) {
        return;
    }
    caption_ = std::move(caption);
    changed();
}

void Control::raiseGotFocus() {
    if (onGotFocus) {
        onGotFocus();
    }
}

void Control::raiseValidate() {
    if (onValidate) {
        onValidate();
    }
}

int Control::addChangeObserver(std::function<void()> observer) {
    observers_.emplace_back(++nextToken_, std::move(observer));
    return nextToken_;
}

void Control::removeChangeObserver(int token) {
    std::erase_if(observers_, [token](const auto& entry) { return entry.first == token; });
}

void Control::changed() {
    for (const auto& [token, observer] : observers_) {
        observer();
    }
}

}  // namespace tarvoline
