#include "ui/form/Twips.h"

namespace tarvoline {

int TwipsToPixels(int twips, int dotsPerInch) {
    constexpr long long kTwipsPerInch = 1440;
    const long long scaled = static_cast<long long>(twips) * dotsPerInch;
    return static_cast<int>(scaled >= 0 ? (scaled + kTwipsPerInch / 2) / kTwipsPerInch
                                        : -((-scaled + kTwipsPerInch / 2) / kTwipsPerInch));
}

}  // namespace tarvoline
