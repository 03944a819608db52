#pragma once

#include <random>
#include <string>
#include <string_view>

namespace tarvoline {

// The name of a temporary file that replaces the file called name: ".<name>.<16 hex digits>.tmp",
// hidden from a plain listing and recognisable, so that a later save can find what a killed one
// left without touching anything else.
std::string TemporaryName(std::string_view name, std::random_device& random);

// True for a name TemporaryName makes for name, and for nothing else: a name that only looks like
// a temporary file may be a user's own or another program's.
bool IsTemporaryOf(std::string_view entry, std::string_view name);

}  // namespace tarvoline
