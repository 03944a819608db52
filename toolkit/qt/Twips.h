#pragma once

#include <QRect>

#include "ui/form/Control.h"
#include "ui/form/Twips.h"

class QWidget;

namespace tarvoline {

// A control's place in pixels of the widget's screen, relative to its container.
QRect PlaceToPixels(const Place& place, const QWidget& widget);

}  // namespace tarvoline
