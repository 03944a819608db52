#pragma once

#include <QRect>

#include "ui/form/Control.h"

class QWidget;

namespace tarvoline {

// 1440 twips make an inch; rounded to the nearest pixel at the given dots per inch.
int TwipsToPixels(int twips, int dotsPerInch);

// A control's place in pixels of the widget's screen, relative to its container.
QRect PlaceToPixels(const Place& place, const QWidget& widget);

}  // namespace tarvoline
