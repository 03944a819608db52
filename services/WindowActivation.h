#pragma once

#include <cstdint>

namespace tarvoline {

// The system's own way of bringing a window to the front with the input focus, for systems that
// refuse a toolkit's plain activation while another program holds the foreground.
class WindowActivation {
  public:
    virtual ~WindowActivation() = default;
    // nativeWindow is the system's handle of the window, as the toolkit gives it.
    virtual void bringToFront(std::uintptr_t nativeWindow) = 0;
};

}  // namespace tarvoline
