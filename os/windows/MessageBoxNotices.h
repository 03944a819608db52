#pragma once

#include "services/DesktopNotices.h"

namespace tarvoline {

// A run that nobody reads (Explorer's "create here") tells what was left out or failed in a
// message box titled "Tarvoline", and a run that went as asked by nothing but the folder that
// Explorer shows.
class MessageBoxNotices final : public DesktopNotices {
  public:
    void show(NoticeOutcome outcome, const std::string& summary, const std::string& body) override;
};

}  // namespace tarvoline
