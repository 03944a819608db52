#pragma once

#include <string>

#include "engine/EngineServices.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline {

// Creates the folder, or the run of numbered folders, under basePath (which ends in the
// separator), after the user's confirmation. True when the work for this base folder was done;
// createdPath is written only when a single folder was made. Failures pass to the caller.
bool MakeFolder(const std::string& basePath, std::string& createdPath, const FrmMainControls& form,
                const EngineServices& services);

}  // namespace tarvoline
