#pragma once

#include <string>

namespace tarvoline {

// What "tarvoline --help" prints.
std::string Usage();

}  // namespace tarvoline
