#pragma once

#include <ostream>

#include "services/MessageKind.h"

namespace tarvoline {

// How a failed expectation names a kind: "engine/confirm".
inline void PrintTo(const MessageKind& kind, std::ostream* out) {
    *out << kind.layer() << '/' << kind.id();
}

}  // namespace tarvoline
