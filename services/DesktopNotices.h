#pragma once

#include <string>

namespace tarvoline {

// Short messages the desktop shows on its own, for a run that has no terminal to write to.
class DesktopNotices {
  public:
    virtual ~DesktopNotices() = default;
    // Shows summary with body below it, without waiting for anybody to read it. Where the
    // desktop shows no notices nothing happens: a notice is never essential.
    virtual void show(const std::string& summary, const std::string& body) = 0;
};

}  // namespace tarvoline
