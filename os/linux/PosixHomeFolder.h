#pragma once

#include "services/HomeFolder.h"

namespace tarvoline {

// HOME when it is absolute, as the shell's "~" takes it; else the home folder of the user's
// account entry.
class PosixHomeFolder final : public HomeFolder {
  public:
    std::optional<std::string> locate() const override;
};

}  // namespace tarvoline
