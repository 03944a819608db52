#pragma once

#include <optional>
#include <string>

namespace tarvoline {

class DesktopFolder {
  public:
    virtual ~DesktopFolder() = default;
    // The current user's desktop folder without a trailing separator; nothing when it cannot be
    // determined.
    virtual std::optional<std::string> locate() const = 0;
};

}  // namespace tarvoline
