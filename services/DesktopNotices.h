#pragma once

#include <functional>
#include <string>

namespace tarvoline {

// How a run went, as far as its notice tells it.
enum class NoticeOutcome { Done, SomethingLeftOut, Failed };

// Short messages the desktop shows on its own, for a run that has no terminal to write to.
class DesktopNotices {
  public:
    virtual ~DesktopNotices() = default;
    // Shows summary with body below it, without waiting for anybody to read it. A desktop may
    // tell a run that went as asked by nothing but the folder appearing; where it shows no
    // notices nothing happens: a notice is never essential.
    virtual void show(NoticeOutcome outcome, const std::string& summary,
                      const std::string& body) = 0;
    // Shows the notice with one button, label, where the desktop's notices can have buttons:
    // then, in a process of its own that the caller does not wait for, pressed runs when the
    // user presses it while the notice is up (for at most kActionWait seconds). Elsewhere it is
    // the plain notice.
    virtual void showOffering(NoticeOutcome outcome, const std::string& summary,
                              const std::string& body, const std::string& label,
                              const std::function<void()>& pressed) {
        static_cast<void>(label);
        static_cast<void>(pressed);
        show(outcome, summary, body);
    }

    // How long a notice's button waits for its press: long enough to read the notice and
    // decide, short enough that no process lingers for a notice long forgotten.
    static constexpr int kActionWait = 60;
};

}  // namespace tarvoline
