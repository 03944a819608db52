#include "settings/StoredBoolean.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/Text.h"

namespace tarvoline {

std::optional<bool> ParseStoredBoolean(std::string_view text) {
    std::string word = Trim(text);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    return std::nullopt;
}

}  // namespace tarvoline
