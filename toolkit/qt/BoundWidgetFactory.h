#pragma once

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/Control.h"
#include "ui/form/FormSession.h"

class QWidget;

namespace tarvoline {

// Creates the widget that shows control, as a child of parent; parent owns it.
BoundWidget& CreateBoundWidget(Control& control, FormSession& session, QWidget& parent);

}  // namespace tarvoline
