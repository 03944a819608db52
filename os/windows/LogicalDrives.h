#pragma once

#include "services/Drives.h"
#include "services/ProcessFolders.h"

namespace tarvoline {

// The drive letters Windows offers ("C:\", "D:\", ...), each shown as its letter and colon.
class LogicalDrives final : public Drives {
  public:
    explicit LogicalDrives(const ProcessFolders& process) : process_(process) {}

    std::vector<Drive> list() override;
    // A drive with no medium or no longer there fails with the system's own text.
    std::string enter(const Drive& drive) override;

  private:
    const ProcessFolders& process_;
};

}  // namespace tarvoline
