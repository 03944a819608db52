#include "engine/chkFunction.h"

#include <algorithm>

#include "base/Text.h"

namespace tarvoline {

int GetNameMode(const FrmMainControls& form) {
    return !form.OptDateTime(0).value() && form.OptDateTime(1).value() ? 1 : 0;
}

int GetLocationChoice(const FrmMainControls& form) {
    return !form.optDir(0).value() && form.optDir(1).value() ? 1 : 0;
}

bool HasText(std::string_view text) {
    return !Trim(text).empty();
}

bool IsDigitsOnly(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace tarvoline
