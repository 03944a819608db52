#pragma once

#include <string>

namespace tarvoline {

// text with "&", "<" and ">" written as entities, so that a file name is shown as it is where
// a reader takes markup.
std::string MarkupEscaped(const std::string& text);

}  // namespace tarvoline
