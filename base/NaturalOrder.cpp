#include "base/NaturalOrder.h"

#include <algorithm>

namespace tarvoline {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

unsigned char Folded(char c) {
    return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

std::size_t DigitRunEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// A digit run's number without its leading zeros, so that runs of any length compare.
std::string_view Significant(std::string_view run) {
    const std::size_t first = run.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : run.substr(first);
}

// Negative, zero or positive as a sorts before, with or after b.
int NaturalCompare(std::string_view a, std::string_view b) {
    // Names in one folder often share a long start ("Photo 1041", "Photo 1187"): the bytes they
    // share compare equal, so the comparison begins where they part, or at the start of the digit
    // run there, which must be read as a whole.
    std::size_t shared = 0;
    const std::size_t shorter = std::min(a.size(), b.size());
    while (shared < shorter && a[shared] == b[shared]) {
        ++shared;
    }
    while (shared > 0 && IsDigit(a[shared - 1])) {
        --shared;
    }
    std::size_t i = shared;
    std::size_t j = shared;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::size_t iEnd = DigitRunEnd(a, i);
            const std::size_t jEnd = DigitRunEnd(b, j);
            const std::string_view x = Significant(a.substr(i, iEnd - i));
            const std::string_view y = Significant(b.substr(j, jEnd - j));
            if (x.size() != y.size()) {
                return x.size() < y.size() ? -1 : 1;
            }
            if (const int order = x.compare(y); order != 0) {
                return order;
            }
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (Folded(a[i]) != Folded(b[j])) {
            return Folded(a[i]) < Folded(b[j]) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
    if (const int order = NaturalCompare(a, b); order != 0) {
        return order < 0;
    }
    return a < b;
}

}  // namespace tarvoline
