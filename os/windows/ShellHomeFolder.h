#pragma once

#include "services/HomeFolder.h"

namespace tarvoline {

// The user's profile folder, as the shell names it (C:\Users\name).
class ShellHomeFolder final : public HomeFolder {
  public:
    std::optional<std::string> locate() const override;
};

}  // namespace tarvoline
