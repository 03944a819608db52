#pragma once

#include "services/ProcessFolders.h"

namespace tarvoline {

class Win32ProcessFolders final : public ProcessFolders {
  public:
    std::optional<std::string> currentFolder() const override;
    std::optional<std::string> programFolder() const override;
    // Every Windows copy is portable: it keeps its settings and starts its dialogs beside itself.
    std::optional<std::string> startFolder() const override { return programFolder(); }
};

}  // namespace tarvoline
