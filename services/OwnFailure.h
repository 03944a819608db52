#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/Failure.h"

namespace tarvoline {

// Failures in the program's own words, made below the layer that shows them. They are said in
// the window's language, Japanese unless a catalogue speaks the user's, as the window and the
// engine's messages, which both front ends show, put them; each carries its catalogue entry, so
// the command line, whose own lines fall back on English, can say it again in its language.
Failure OwnReason(std::string_view layer, std::string_view id,
                  std::initializer_list<std::string_view> arguments = {});
Failure OwnReason(const std::string& subject, std::string_view layer, std::string_view id,
                  std::initializer_list<std::string_view> arguments = {});
// What the system said (reason) about a subject that is no path but the program's own words.
Failure OwnSubject(std::string_view layer, std::string_view id, const std::string& reason);

// The failure's reason in the window's language; the system's own words stay as it said them.
std::string FailureReason(const Failure& failure);
// Its reason, and all of it, in the user's language, or fallback's when no catalogue speaks it.
std::string FailureReasonOr(std::string_view fallback, const Failure& failure);
std::string FailureTextOr(std::string_view fallback, const Failure& failure);

}  // namespace tarvoline
