#include "toolkit/qt/Twips.h"

#include <QWidget>

namespace tarvoline {

QRect PlaceToPixels(const Place& place, const QWidget& widget) {
    const int dpiX = widget.logicalDpiX();
    const int dpiY = widget.logicalDpiY();
    return {TwipsToPixels(place.left, dpiX), TwipsToPixels(place.top, dpiY),
            TwipsToPixels(place.width, dpiX), TwipsToPixels(place.height, dpiY)};
}

}  // namespace tarvoline
