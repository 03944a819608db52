#include "toolkit/qt/Twips.h"

#include <QWidget>
#include <cmath>

namespace tarvoline {

int TwipsToPixels(int twips, int dotsPerInch) {
    constexpr double kTwipsPerInch = 1440.0;
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

QRect PlaceToPixels(const Place& place, const QWidget& widget) {
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    return {TwipsToPixels(place.left, dpiX), TwipsToPixels(place.top, dpiY),
            TwipsToPixels(place.width, dpiX), TwipsToPixels(place.height, dpiY)};
}

}  // namespace tarvoline
