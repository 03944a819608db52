#pragma once

#include "services/MessageKind.h"

namespace tarvoline {

// The kinds of the messages any window may show.
struct FormMessage {
    // A fault no rule foresaw; the program ends after it.
    static constexpr MessageKind UnexpectedFault{"ui/form", "fault"};
};

}  // namespace tarvoline
