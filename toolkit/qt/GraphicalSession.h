#pragma once

#include <optional>
#include <string>

namespace tarvoline {

// Why Qt would find no display to show a window on, as the one line to print; nothing when it
// would find one. Checked before QApplication exists, because Qt aborts without one: a display
// that is named but cannot be reached (no server, no access) makes it abort just the same.
std::optional<std::string> MissingGraphicalSession();

}  // namespace tarvoline
