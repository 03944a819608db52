#pragma once

#include <windows.h>

#include "ui/form/Control.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

// What a bound control needs from the window it stands in.
class ControlHost {
  public:
    virtual ~ControlHost() = default;
    virtual HWND window() const = 0;
    virtual int dpi() const = 0;
    // The control's place in the window's client pixels at the window's DPI.
    virtual RECT pixels(const Control& control) const = 0;
    // A font the window keeps for as long as it stands.
    virtual HFONT font(const FontSpec& spec) = 0;
    // Every call into the model goes through the form's session.
    virtual FormSession& calls() = 0;
};

}  // namespace tarvoline
