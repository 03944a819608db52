#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvoline {

// A PATH value as cmd reads it: folders between semicolons. Every other entry, its spelling, its
// empty places and its order are kept to the character.

// The value with folder added at the end, or nothing when an entry already names that folder
// (the same letters whatever their case, with or without a trailing backslash or quotes).
std::optional<std::wstring> PathWithFolder(std::wstring_view path, std::wstring_view folder);

// The value without the entries spelt exactly as folder, as PathWithFolder adds it, or nothing
// when there is none: a user's own entry in another spelling stays.
std::optional<std::wstring> PathWithoutFolder(std::wstring_view path, std::wstring_view folder);

}  // namespace tarvoline
