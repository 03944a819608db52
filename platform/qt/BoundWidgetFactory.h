#pragma once

#include "platform/form/Control.h"
#include "platform/qt/BoundWidget.h"
#include "platform/qt/ModelCalls.h"

class QWidget;

namespace tarvoline {

// Creates the widget that shows control, as a child of parent; parent owns it.
BoundWidget& CreateBoundWidget(Control& control, ModelCalls& calls, QWidget& parent);

}  // namespace tarvoline
