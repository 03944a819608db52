#pragma once

#include "toolkit/qt/BoundWidget.h"
#include "toolkit/qt/ModelCalls.h"
#include "ui/form/Control.h"

class QWidget;

namespace tarvoline {

// Creates the widget that shows control, as a child of parent; parent owns it.
BoundWidget& CreateBoundWidget(Control& control, ModelCalls& calls, QWidget& parent);

}  // namespace tarvoline
