#pragma once

#include "services/DesktopNotices.h"

namespace tarvoline {

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the
// session bus.
class BusNotices final : public DesktopNotices {
  public:
    // Every outcome, the run that went as asked too: the file manager may not show the folder.
    void show(NoticeOutcome outcome, const std::string& summary, const std::string& body) override;
};

}  // namespace tarvoline
