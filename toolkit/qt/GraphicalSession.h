#pragma once

namespace tarvoline {

// False when Qt would find no display to show a window on. Checked before QApplication exists,
// because Qt aborts without one.
bool GraphicalSessionAvailable();

}  // namespace tarvoline
