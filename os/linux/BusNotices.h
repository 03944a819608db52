#pragma once

#include "services/DesktopNotices.h"

namespace tarvoline {

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the
// session bus.
class BusNotices final : public DesktopNotices {
  public:
    void show(const std::string& summary, const std::string& body) override;
};

}  // namespace tarvoline
