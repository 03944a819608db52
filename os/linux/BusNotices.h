#pragma once

#include "services/DesktopNotices.h"

namespace tarvoline {

// Notices through the desktop's notification service (org.freedesktop.Notifications) on the
// session bus.
class BusNotices final : public DesktopNotices {
  public:
    // Every outcome, the run that went as asked too: the file manager may not show the folder.
    void show(NoticeOutcome outcome, const std::string& summary, const std::string& body) override;
    // The button's wait is a child of its own session, its standard streams on /dev/null, so
    // that the file manager that started the run sees it end at once.
    void showOffering(NoticeOutcome outcome, const std::string& summary, const std::string& body,
                      const std::string& label, const std::function<void()>& pressed) override;
};

}  // namespace tarvoline
