#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Failure.h"
#include "services/Catalogue.h"
#include "services/OwnFailure.h"

namespace tarvoline {

// The command line's own texts, its help and its usage errors: in the user's language, and in
// English, which scripts read, when no catalogue speaks it.
inline std::string_view CommandLineText(std::string_view id) {
    return CatalogueTextOr("en", "cli", id);
}

inline std::string CommandLineText(std::string_view id,
                                   std::initializer_list<std::string_view> arguments) {
    return CatalogueTextOr("en", "cli", id, arguments);
}

// A failure the command line shows, in the same language as its own lines around it.
inline std::string CommandLineReason(const Failure& failure) {
    return FailureReasonOr("en", failure);
}

inline std::string CommandLineFailure(const Failure& failure) {
    return FailureTextOr("en", failure);
}

}  // namespace tarvoline
