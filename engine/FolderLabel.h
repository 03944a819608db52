#pragma once

#include <optional>
#include <string>

#include "engine/NameOptions.h"
#include "services/Clock.h"

namespace tarvoline {

// Why the label cannot go into a folder name on this system.
struct LabelFault {
    enum class Kind {
        // A character no folder name may hold: "/" on Linux; \ / : * ? " < > | and the control
        // characters on Windows.
        Character,
        // Windows drops a dot or a space at the end of a name, so the folder made would not be
        // the one named.
        Ending,
        // The whole name, number included, is longer than one name may be: 255 bytes on Linux,
        // 255 UTF-16 units on Windows.
        TooLong,
    };
    Kind kind;
    // The character at fault (Character, Ending), or the length the name would have (TooLong).
    std::string detail;
};

// The first fault of the options' label in the name they make now, none for an empty label.
std::optional<LabelFault> FindLabelFault(const NameOptions& options, const Clock& clock);

}  // namespace tarvoline
