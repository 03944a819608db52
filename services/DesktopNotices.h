#pragma once

#include <string>

namespace tarvoline {

// How a run went, as far as its notice tells it.
enum class NoticeOutcome { Done, SomethingLeftOut, Failed };

// Short messages the desktop shows on its own, for a run that has no terminal to write to.
class DesktopNotices {
  public:
    virtual ~DesktopNotices() = default;
    // Shows summary with body below it. A desktop may tell a run that went as asked by nothing
    // but the folder appearing; where it shows no notices nothing happens.
    virtual void show(NoticeOutcome outcome, const std::string& summary,
                      const std::string& body) = 0;
};

}  // namespace tarvoline
