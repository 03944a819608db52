#pragma once

#include "platform/Foreground.h"

class QWidget;

namespace tarvoline {

// Brings the main window to the front with the input focus, once its pending events are
// processed.
class QtForeground final : public Foreground {
  public:
    // The main window is made after the services it uses; it names itself here.
    void setWindow(QWidget& window) { window_ = &window; }
    void bringToFront(Form& window) override;

  private:
    QWidget* window_ = nullptr;
};

}  // namespace tarvoline
