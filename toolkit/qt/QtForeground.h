#pragma once

#include "services/WindowActivation.h"
#include "ui/form/Foreground.h"

class QWidget;

namespace tarvoline {

// Brings the main window to the front with the input focus, once its pending events are
// processed: through the system's own activation where it has one, else as Qt activates.
class QtForeground final : public Foreground {
  public:
    explicit QtForeground(WindowActivation* systemActivation = nullptr)
        : systemActivation_(systemActivation) {}
    // The main window is made after the services it uses; it names itself here.
    void setWindow(QWidget& window) { window_ = &window; }
    void bringToFront(Form& window) override;

  private:
    WindowActivation* systemActivation_;
    QWidget* window_ = nullptr;
};

}  // namespace tarvoline
