#pragma once

#include <optional>
#include <string>

#include "services/DesktopFolder.h"

namespace tarvoline {

// The desktop folder as xdg-user-dir DESKTOP names it: XDG_DESKTOP_DIR from user-dirs.dirs in
// the configuration folder, else "Desktop" in the home folder.
class XdgDesktopFolder final : public DesktopFolder {
  public:
    // Home and configuration folder as the environment gives them.
    static XdgDesktopFolder fromEnvironment();
    // An empty home means it is unknown; an empty configFolder means home/.config.
    XdgDesktopFolder(std::string home, std::string configFolder);

    std::optional<std::string> locate() const override;

    // The folder that a user-dirs.dirs text names for the desktop, if it names a usable one.
    static std::optional<std::string> parseUserDirs(const std::string& text,
                                                    const std::string& home);

  private:
    // The desktop folder that the file names; nothing when it names none or cannot be read.
    std::optional<std::string> namedInUserDirs(const std::string& file) const;

    std::string home_;
    std::string configFolder_;
};

}  // namespace tarvoline
