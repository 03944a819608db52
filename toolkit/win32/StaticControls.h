#pragma once

#include "toolkit/win32/BoundControl.h"
#include "ui/form/Frame.h"
#include "ui/form/Label.h"
#include "ui/form/ListBox.h"

namespace tarvoline {

// A group box. Its controls are the window's children too, placed inside it: a group box passes
// no notification on.
class FrameControl final : public BoundControl {
  public:
    FrameControl(Frame& frame, ControlHost& host);

  private:
    void showState() override;
};

// A static text; its access key moves the focus to the control after it in the Tab order.
class LabelControl final : public BoundControl {
  public:
    LabelControl(Label& label, ControlHost& host);

  private:
    void showState() override;
};

class ListBoxControl final : public BoundControl {
  public:
    ListBoxControl(ListBox& listBox, ControlHost& host);

  private:
    void showState() override;
    ListBox& listBox_;
};

}  // namespace tarvoline
