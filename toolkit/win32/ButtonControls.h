#pragma once

#include "toolkit/win32/BoundControl.h"
#include "ui/form/Button.h"
#include "ui/form/CheckBox.h"
#include "ui/form/OptionButton.h"

namespace tarvoline {

class ButtonControl final : public BoundControl {
  public:
    ButtonControl(Button& button, ControlHost& host);
    void command(WORD code) override;
    void enterPressed() override;

  private:
    void showState() override;
    Button& button_;
};

// The check mark is the model's: a click asks the model to toggle, and sync shows the result.
class CheckBoxControl final : public BoundControl {
  public:
    CheckBoxControl(CheckBox& checkBox, ControlHost& host);
    void command(WORD code) override;

  private:
    void showState() override;
    CheckBox& checkBox_;
};

// One button of a pair; the first starts the pair's group. The pair takes one Tab stop, at its
// selected button; with neither selected, each is one.
class OptionButtonControl final : public BoundControl {
  public:
    // peer is the pair's first button, for the second; nullptr for the first.
    OptionButtonControl(OptionButton& option, ControlHost& host, OptionButtonControl* peer);
    void command(WORD code) override;

  private:
    void showState() override;
    OptionButton& option_;
    OptionButtonControl* peer_;
};

}  // namespace tarvoline
