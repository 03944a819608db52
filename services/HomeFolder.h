#pragma once

#include <optional>
#include <string>

namespace tarvoline {

class HomeFolder {
  public:
    virtual ~HomeFolder() = default;
    // The current user's home folder, absolute; nothing when it cannot be determined.
    virtual std::optional<std::string> locate() const = 0;
};

}  // namespace tarvoline
