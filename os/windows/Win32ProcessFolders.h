#pragma once

#include "services/ProcessFolders.h"

namespace tarvoline {

class Win32ProcessFolders final : public ProcessFolders {
  public:
    std::optional<std::string> currentFolder() const override;
    std::optional<std::string> programFolder() const override;
};

}  // namespace tarvoline
