#pragma once

#include <string>

#include "ui/form/Control.h"

namespace tarvoline {

// A one-line text box. Change runs whenever the text changes, by the user or by code.
class TextBox final : public Control {
  public:
    struct Input {
        int maxLength = 0;  // 0: no limit
        bool rightAligned = false;
        bool inputMethodOff = false;
    };

    TextBox(std::string name, int index, const Control* container, Place place, Input input,
            std::string text = {})
        : Control(ControlKind::TextBox, std::move(name), index, container, place),
          input_(input),
          text_(std::move(text)) {}

    const Input& input() const { return input_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::function<void()> onChange;
    // A typed character code; the handler may replace it by 0 to drop the keystroke.
    std::function<void(int& keyAscii)> onKeyPress;
    int raiseKeyPress(int keyAscii);

  private:
    Input input_;
    std::string text_;
};

}  // namespace tarvoline
