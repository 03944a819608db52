#pragma once

#include "toolkit/win32/BoundControl.h"
#include "ui/form/ComboBox.h"
#include "ui/form/TextBox.h"

namespace tarvoline {

// An edit control; its limits (length, alignment, input method) come from the model.
class TextBoxControl final : public BoundControl {
  public:
    TextBoxControl(TextBox& textBox, ControlHost& host);
    void command(WORD code) override;
    void enterPressed() override;

  private:
    void showState() override;
    bool keyPress(wchar_t& character) override;
    TextBox& textBox_;
};

// A drop-down combo box: editable, or a list only. Its closed height is the model's.
class ComboBoxControl final : public BoundControl {
  public:
    ComboBoxControl(ComboBox& comboBox, ControlHost& host);
    void command(WORD code) override;
    void enterPressed() override;

  private:
    void showState() override;
    bool keyPress(wchar_t& character) override;
    void dropDown();
    HWND edit() const;
    void showClosedHeight();
    bool itemsMatch() const;

    ComboBox& comboBox_;
};

}  // namespace tarvoline
