#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "ui/form/Form.h"

struct IAccPropServices;

namespace tarvoline {

// What a screen reader announces for each child window of a form window. Windows names a
// button, check box or option button by its caption and a field by the label just above it in
// the z-order, which is the order of making: each label is moved to stand right above the field
// it names (a run of labels over as many fields names them in turn). A control whose name
// Windows cannot find that way (a path row, named after its frame and row; a repeated caption
// with its row's number) is given its name as an annotation, where the system offers them.
// The order is set as the controls are made; the annotations, which need COM, come with
// annotate(), once the window is on the screen.
class ScreenReaderNames final {
  public:
    ScreenReaderNames(const Form& form, std::function<HWND(const Control&)> windowOf);
    ~ScreenReaderNames();
    ScreenReaderNames(const ScreenReaderNames&) = delete;
    ScreenReaderNames& operator=(const ScreenReaderNames&) = delete;

    // Gives the annotations; only the first call does anything.
    void annotate();

  private:
    const Form& form_;
    std::function<HWND(const Control&)> windowOf_;
    bool annotateCalled_ = false;
    IAccPropServices* services_ = nullptr;
    std::vector<HWND> annotated_;
};

}  // namespace tarvoline
