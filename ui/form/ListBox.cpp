#include "ui/form/ListBox.h"

#include <stdexcept>

namespace tarvoline {

const std::string& ListBox::item(int at) const {
    return items_.at(static_cast<std::size_t>(at));
}

void ListBox::setItem(int at, std::string text) {
    items_.at(static_cast<std::size_t>(at)) = std::move(text);
    changed();
}

void ListBox::addItem(std::string text, int at) {
    if (at < 0 || at > count()) {
        throw std::out_of_range("list box index outside its list");
    }
    items_.insert(items_.begin() + at, std::move(text));
    changed();
}

void ListBox::removeItem(int at) {
    if (at < 0 || at >= count()) {
        throw std::out_of_range("list box index outside its list");
    }
    items_.erase(items_.begin() + at);
    changed();
}

}  // namespace tarvoline
