#pragma once

#include <string>
#include <vector>

#include "cli/CreateOptions.h"

namespace tarvoline {

// What the words after the program's name ask for.
struct CommandLine {
    enum class Kind { Help, Version, Create, SetupFileManagers, Undo, Error };
    Kind kind = Kind::Error;
    CreateOptions options;
    // For Kind::SetupFileManagers: take the actions out again instead of adding them.
    bool remove = false;
    // For Kind::Undo: say what would be removed, and remove nothing.
    bool undoDryRun = false;
    // For Kind::Error: one line saying what is wrong, without a line break.
    std::string error;
};

// False when the words are for the window: none at all, or only the options Qt documents for
// every application ("-platform", "-session" from a session manager and the like), with their
// values. Anything else is for the command line, which answers a word it does not know with
// its usage error, so that a script never waits on a window it did not ask for.
bool WantsCommandLine(const std::vector<std::string>& args);

// Reads the words after the program's name; the values are checked by the window's rules (one
// to three ASCII digits for a count or a number).
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tarvoline
