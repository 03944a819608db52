#pragma once

#include <string>

#include "cli/ExitCode.h"

namespace tarvoline {

struct Notice {
    std::string summary;
    std::string body;
};

// The outcome of one run of "tarvoline create" as a desktop notice: a summary for the exit
// code, then what the run printed, the folders made first.
Notice CreateNotice(ExitCode code, const std::string& out, const std::string& err);
// The same for "tarvoline undo", the folders removed first.
Notice UndoNotice(ExitCode code, const std::string& out, const std::string& err);

// The caption of a notice's button that undoes the run it tells of.
std::string UndoButtonCaption();

}  // namespace tarvoline
