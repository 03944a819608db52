#pragma once

#include <string>

#include "engine/NameOptions.h"
#include "services/Clock.h"

namespace tarvoline {

// What the execute button would name now: the folder name, or with numbering the first and the
// last numbered name ("20040301-001 ～ 20040301-003"). Composed by the same code as the folders
// themselves, so the two cannot disagree.
std::string ComposePreview(const NameOptions& options, const Clock& clock);

}  // namespace tarvoline
