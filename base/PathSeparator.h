#pragma once

#include <string>

namespace tarvoline {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// The path ending with the separator: a folder as the rules name it, ready for a name to be
// appended. Plain text, not a std::filesystem::path, whose narrow text Windows would read in
// the ANSI code page rather than as the UTF-8 these paths are.
inline std::string WithTrailingSeparator(std::string path) {
    if (!path.ends_with(kPathSeparator)) {
        path += kPathSeparator;
    }
    return path;
}

}  // namespace tarvoline
