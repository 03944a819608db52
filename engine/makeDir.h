#pragma once

#include <optional>
#include <string>

#include "engine/EngineServices.h"
#include "engine/NameOptions.h"

namespace tarvoline {

// Creates the folder, or the run of numbered folders, under basePath (which ends in the
// separator), after the user's confirmation. Gives the folder when a single one was made.
// Failures pass to the caller.
std::optional<std::string> MakeFolder(const std::string& basePath, const NameOptions& options,
                                      const EngineServices& services);

}  // namespace tarvoline
