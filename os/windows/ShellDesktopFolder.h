#pragma once

#include "services/DesktopFolder.h"

namespace tarvoline {

// The file-system folder of the user's desktop as the shell names it (CSIDL_DESKTOPDIRECTORY).
class ShellDesktopFolder final : public DesktopFolder {
  public:
    std::optional<std::string> locate() const override;
};

}  // namespace tarvoline
