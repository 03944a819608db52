#pragma once

#include <QString>
#include <string>

#include "ui/form/Control.h"

class QWidget;

namespace tarvoline {

QString ToQString(const std::string& text);

// What every kind of control shares: place and size, enabled, visible and font.
void SyncCommon(QWidget& widget, const Control& control);

}  // namespace tarvoline
