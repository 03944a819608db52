#pragma once

#include <string>
#include <string_view>

namespace tarvoline {

// A path as the user wrote it, with a leading "~" alone or "~/..." (or the system's own
// separator after the "~") standing for home, as in the shell and the desktop's file dialogs.
// Any other path, "~name" among them, comes back as it was, and so does every path while the
// home folder is unknown (empty).
std::string ExpandHomeFolder(std::string_view path, std::string_view home);

}  // namespace tarvoline
