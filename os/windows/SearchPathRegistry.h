#pragma once

#include <windows.h>

#include <string_view>

namespace tarvoline {

// Whose PATH an install puts its folder on: the user's (HKCU\Environment) or the machine's
// (the Session Manager's Environment under HKLM), as the install's scope is.
enum class SearchPathScope { CurrentUser, AllUsers };

// Adds folder to the "Path" value under key, or takes it out again (see PathWithFolder and
// PathWithoutFolder); true when the value changed. The value keeps its type and length, however
// long; a missing value is made as REG_EXPAND_SZ, and one left empty is deleted. Throws Failure.
bool AddToPathValue(HKEY key, std::wstring_view folder);
bool RemoveFromPathValue(HKEY key, std::wstring_view folder);

// The same on the scope's own PATH; a change is announced to the running programs, so that
// the consoles opened from now on have it. Throws Failure.
void AddToSearchPath(SearchPathScope scope, std::wstring_view folder);
void RemoveFromSearchPath(SearchPathScope scope, std::wstring_view folder);

}  // namespace tarvoline
