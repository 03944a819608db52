#include "toolkit/win32/ButtonControls.h"

#include "toolkit/win32/WideText.h"

namespace tarvoline {

ButtonControl::ButtonControl(Button& button, ControlHost& host)
    : BoundControl(button, host, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON),
      button_(button) {
    sync();
}

void ButtonControl::command(WORD code) {
    if (code == BN_CLICKED && !syncing_) {
        host_.calls().run([this] { button_.raiseClick(); });
    }
}

void ButtonControl::enterPressed() {
    if (button_.enabled()) {
        host_.calls().run([this] { button_.raiseClick(); });
    }
}

void ButtonControl::showState() {
    showText(hwnd_, button_.caption());
}

CheckBoxControl::CheckBoxControl(CheckBox& checkBox, ControlHost& host)
    : BoundControl(checkBox, host, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_CHECKBOX),
      checkBox_(checkBox) {
    sync();
}

void CheckBoxControl::command(WORD code) {
    if (code == BN_CLICKED && !syncing_) {
        host_.calls().run([this] { checkBox_.toggle(); });
        sync();
    }
}

void CheckBoxControl::showState() {
    showText(hwnd_, checkBox_.caption());
    ::SendMessageW(hwnd_, BM_SETCHECK, checkBox_.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

OptionButtonControl::OptionButtonControl(OptionButton& option, ControlHost& host,
                                         OptionButtonControl* peer)
    : BoundControl(option, host, L"BUTTON",
                   WS_TABSTOP | BS_RADIOBUTTON | (peer == nullptr ? WS_GROUP : 0)),
      option_(option),
      peer_(peer) {
    if (peer_ != nullptr) {
        peer_->peer_ = this;
    }
    sync();
    if (peer_ != nullptr) {
        peer_->sync();
    }
}

void OptionButtonControl::command(WORD code) {
    if (code == BN_CLICKED && !syncing_) {
        host_.calls().run([this] { option_.setValue(true); });
        // The peer follows through the model's change notices.
        sync();
    }
}

void OptionButtonControl::showState() {
    showText(hwnd_, option_.caption());
    ::SendMessageW(hwnd_, BM_SETCHECK, option_.value() ? BST_CHECKED : BST_UNCHECKED, 0);
    for (OptionButtonControl* button : {this, peer_}) {
        if (button != nullptr) {
            const LONG_PTR style = ::GetWindowLongPtrW(button->hwnd_, GWL_STYLE);
            const bool stop = button->option_.takesTabStop();
            ::SetWindowLongPtrW(button->hwnd_, GWL_STYLE,
                                stop ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
        }
    }
}

}  // namespace tarvoline
