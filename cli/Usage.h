#pragma once

#include <string_view>

namespace tarvoline {

// What "tarvoline --help" prints.
std::string_view Usage();

}  // namespace tarvoline
