#include "engine/Numbers.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include "base/Failure.h"
#include "base/Text.h"
#include "services/Catalogue.h"

namespace tarvoline {

std::int16_t ReadInt16(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.front() == '+') {
        throw Failure(CatalogueText("engine", "reason.notANumber", {text}));
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && (value < std::numeric_limits<std::int16_t>::min() ||
                                  value > std::numeric_limits<std::int16_t>::max()))) {
        throw Failure(CatalogueText("engine", "reason.outOfRange", {text}));
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw Failure(CatalogueText("engine", "reason.notANumber", {text}));
    }
    return static_cast<std::int16_t>(value);
}

NumberSpan ReadNumberRange(const NumberRange& range) {
    const int first = ReadInt16(range.start);
    return {first, Trim(range.end).empty() ? first : ReadInt16(range.end)};
}

std::string FormatSequenceNumber(int number) {
    std::string digits = std::to_string(std::abs(number));
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    return number < 0 ? "-" + digits : digits;
}

}  // namespace tarvoline
