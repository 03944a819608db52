#pragma once

#include "ui/form/Form.h"

namespace tarvoline {

class Foreground {
  public:
    virtual ~Foreground() = default;
    // Lets the window process its pending events, then brings it to the front and gives it the
    // input focus, whichever program had it. Nothing of it can fail in a way the user must hear.
    virtual void bringToFront(Form& window) = 0;
};

}  // namespace tarvoline
