#pragma once

#include <string_view>

namespace tarvoline {

// The order in which a person expects folder names: letters without regard to ASCII case, runs
// of digits by their number ("2" before "10"), other characters by their code. Names that this
// leaves equal ("a" and "A", "7" and "07") are ordered by their bytes, so the order is total.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace tarvoline
