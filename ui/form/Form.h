#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/form/Button.h"
#include "ui/form/Control.h"

namespace tarvoline {

// The model of one window: its caption, client size, controls in declaration order, its cancel
// button and the control that should have the keyboard focus.
class Form {
  public:
    Form(std::string caption, int clientWidth, int clientHeight)
        : caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& caption() const { return caption_; }
    // In twips.
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    const std::vector<Control*>& controls() const { return controls_; }
    // The controls in the order Tab visits them: by tabIndex, in declaration order among equals.
    // A toolkit makes its widgets in this order; a screen reader names a field after the label
    // just before it.
    std::vector<Control*> tabOrder() const;
    // Esc anywhere in the window presses it; nullptr when the window has none.
    Button* cancelButton() const { return cancelButton_; }

    Control* focused() const { return focused_; }
    void setFocus(Control& control);
    void setFocusObserver(std::function<void(Control&)> observer) {
        focusObserver_ = std::move(observer);
    }

    // The model asks its window to close (the picker's Open and Cancel).
    void close();
    void setCloseObserver(std::function<void()> observer) { closeObserver_ = std::move(observer); }

    // Raised when the window is being closed from outside: its close box, the system menu, the
    // session ending. The close is not cancelled.
    std::function<void()> onUnload;
    void raiseUnload() {
        if (onUnload) {
            onUnload();
        }
    }

  protected:
    void add(Control& control) { controls_.push_back(&control); }
    void setCancelButton(Button& button) { cancelButton_ = &button; }

  private:
    std::string caption_;
    int clientWidth_;
    int clientHeight_;
    std::vector<Control*> controls_;
    Button* cancelButton_ = nullptr;
    Control* focused_ = nullptr;
    std::function<void(Control&)> focusObserver_;
    std::function<void()> closeObserver_;
};

}  // namespace tarvoline
