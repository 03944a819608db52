#pragma once

#include <functional>

namespace tarvoline {

// Qt ends the process with exit() when the display goes away ("The X11 connection broke"),
// from inside its event loop: the window's own end never runs, and main's objects are still
// alive while exit() runs its handlers. From one of them, on the GUI thread, this runs end, so
// that such an end saves as every other end does. Windows and event loops are left alone then:
// there is no display to talk to. Destroyed as main returns, it runs nothing.
class EndAtExit final {
  public:
    explicit EndAtExit(std::function<void()> end);
    ~EndAtExit();
    EndAtExit(const EndAtExit&) = delete;
    EndAtExit& operator=(const EndAtExit&) = delete;
};

}  // namespace tarvoline
