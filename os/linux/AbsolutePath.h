#pragma once

#include <string>

namespace tarvoline {

// path as it is when it is absolute, else below the current folder. Throws Failure when the
// current folder is unknown.
std::string AbsolutePath(const std::string& path);

}  // namespace tarvoline
