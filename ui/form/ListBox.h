#pragma once

#include <string>
#include <vector>

#include "ui/form/Control.h"

namespace tarvoline {

// An ordered list of texts addressed by index. An index outside the list is a programming error.
class ListBox final : public Control {
  public:
    ListBox(std::string name, int index, const Control* container, Place place)
        : Control(ControlKind::ListBox, std::move(name), index, container, place) {}

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int at) const;
    void setItem(int at, std::string text);
    void addItem(std::string text, int at);
    void removeItem(int at);

  private:
    std::vector<std::string> items_;
};

}  // namespace tarvoline
