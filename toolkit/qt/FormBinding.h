#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "toolkit/qt/BoundWidget.h"
#include "ui/form/AccessibleNames.h"
#include "ui/form/Form.h"
#include "ui/form/FormSession.h"

class QWidget;

namespace tarvoline {

// Shows a form model in a top-level widget: one widget per control, kept in step with the model,
// and the user's actions turned into calls on the form's session. Only a focus move between two
// controls of the window reaches the session: not the focus leaving for a message box, a list's
// pop-up or another window. Build it once the form holds all its controls; the focus order is
// their tabIndex order.
class FormBinding final : public QObject, private FocusView {
  public:
    // closeWindow closes the window when the model asks, without raising Unload.
    FormBinding(Form& form, QWidget& window, std::function<void()> closeWindow);
    ~FormBinding() override;

    // The window is being closed from outside (its close box).
    void raiseUnload();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    BoundWidget& bind(Control& control);
    void nameForAccessibility();
    // Shows what a screen reader should announce for the controls that show control's caption.
    void followCaption(const Control& control);
    void focusChanged(QWidget* now);
    // Whether a mouse press on control may act on it.
    bool reachedByPress(Control& control);
    void showFocus(Control& control) override;
    Control& containerOf(const Control& control) const;
    Control* controlOf(const QWidget* widget) const;

    Form& form_;
    QWidget& window_;
    FormSession session_;
    std::map<const Control*, BoundWidget*> widgets_;
    std::map<const QWidget*, Control*> controls_;
    std::map<Control*, int> observerTokens_;
    std::unique_ptr<AccessibleNames> naming_;
};

}  // namespace tarvoline
