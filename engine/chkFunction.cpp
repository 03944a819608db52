#include "engine/chkFunction.h"

#include <algorithm>

#include "base/Text.h"

namespace tarvoline {

bool HasText(std::string_view text) {
    return !Trim(text).empty();
}

bool IsDigitsOnly(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace tarvoline
