#pragma once

#include "services/MessageKind.h"

namespace tarvoline {

// The kinds of the main window's own messages.
struct MainWindowMessage {
    // The question before the history is cleared.
    static constexpr MessageKind ClearHistory{"ui/main", "clearHistory"};
    // A number field holds something other than digits.
    static constexpr MessageKind NotANumber{"ui/main", "notANumber"};
    // The number range would run backwards, whichever end was changed.
    static constexpr MessageKind RangeBackwards{"ui/main", "rangeBackwards"};
};

}  // namespace tarvoline
