#pragma once

class QWidget;

namespace tarvoline {

// A widget that shows one control of a form model.
class BoundWidget {
  public:
    virtual ~BoundWidget() = default;
    virtual QWidget& widget() = 0;
    // Shows the control's current state. The widget's signals are blocked meanwhile, so nothing
    // travels back into the model.
    virtual void sync() = 0;
};

}  // namespace tarvoline
