#pragma once

#include <QPushButton>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/Button.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

// Never a default button: Enter in another control presses nothing, Enter on this one presses it.
class ButtonWidget final : public QPushButton, public BoundWidget {
  public:
    ButtonWidget(Button& button, FormSession& session, QWidget& parent);
    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    // Qt clicks a push button by its access key without moving the focus there; the focus goes
    // first, so that the control left is validated and may keep it, as for a mouse press.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Button& button_;
};

}  // namespace tarvoline
