#pragma once

#include "services/ProcessFolders.h"

namespace tarvoline {

// The current folder from getcwd, the program's folder from /proc/self/exe.
class LinuxProcessFolders final : public ProcessFolders {
  public:
    std::optional<std::string> currentFolder() const override;
    std::optional<std::string> programFolder() const override;
    std::optional<std::string> startFolder() const override;
};

}  // namespace tarvoline
