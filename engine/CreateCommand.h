#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// The Click handling of cmdExec: checks the day count, creates the folders on the desktop or
// under every usable path row, opens each single new folder in the file manager, then runs
// finishingSteps. Any failure on the way ends the run with one message naming dirpath; folders
// made before it stay. Gives the usable rows that such a failure left unhandled, each as its
// base folder ending with the separator, so that a caller without a window can name them.
std::vector<std::string> RunCreateCommand(FrmMainControls& form, const EngineServices& services,
                                          const std::function<void()>& finishingSteps);

}  // namespace tarvoline
