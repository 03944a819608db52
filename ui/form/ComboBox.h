#pragma once

#include <string>
#include <vector>

#include "ui/form/Control.h"

namespace tarvoline {

enum class ComboStyle { Editable, ListOnly };

// A combo box: a list, a selected index (-1 for none) and a text. A list-only box's text is its
// selected item; an editable box has a free text of its own. Click runs whenever the selected
// index changes.
class ComboBox final : public Control {
  public:
    ComboBox(std::string name, int index, const Control* container, Place place, ComboStyle style)
        : Control(ControlKind::ComboBox, std::move(name), index, container, place), style_(style) {}

    ComboStyle style() const { return style_; }
    const std::vector<std::string>& items() const { return items_; }
    void addItem(std::string item);
    // Empties the list; an editable box loses its text too, a list-only box its selection.
    void clear();

    int listIndex() const { return listIndex_; }
    // An index outside the list is a programming error.
    void setListIndex(int listIndex);

    std::string text() const;
    // Only an editable box has a text of its own; typing into it selects no item.
    void setText(std::string text);

    std::function<void()> onClick;
    // The user is about to open the list.
    std::function<void()> onDropDown;
    void raiseDropDown();
    // A typed character code; the handler may replace it by 0 to drop the keystroke.
    std::function<void(int& keyAscii)> onKeyPress;
    int raiseKeyPress(int keyAscii);

  private:
    ComboStyle style_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string text_;
};

}  // namespace tarvoline
