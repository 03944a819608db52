#pragma once

#include "services/FolderLister.h"

namespace tarvoline {

// A folder's subfolders through FindFirstFileW, hidden and system folders left out as Explorer
// leaves them out, in the natural order.
class Win32FolderLister final : public FolderLister {
  public:
    std::vector<std::string> subfolders(const std::string& folder) override;
};

}  // namespace tarvoline
