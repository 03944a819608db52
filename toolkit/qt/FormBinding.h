#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "toolkit/qt/BoundWidget.h"
#include "toolkit/qt/ModelCalls.h"
#include "ui/form/AccessibleNames.h"
#include "ui/form/Form.h"

class QWidget;

namespace tarvoline {

// Shows a form model in a top-level widget: one widget per control, kept in step with the model,
// and the user's actions turned into calls on the model. A focus move by the user between two
// controls of the window raises Validate on the one left and, unless that sent the focus
// elsewhere, GotFocus on the one reached; the focus leaving for a message box, a list's pop-up or
// another window raises neither, and neither do the moves the model makes itself.
// Build it once the form holds all its controls; the focus order is their tabIndex order.
class FormBinding final : public QObject {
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
    // Validate on the control the model holds the focus in, then GotFocus on reached; false when
    // a handler sent the focus elsewhere.
    bool moveModelFocus(Control& reached);
    // Whether a mouse press on control may act on it.
    bool reachedByPress(Control& control);
    void pressCancel();
    void showModelFocus(Control& control);
    void noteFocus(Control& control);
    Control& containerOf(const Control& control) const;
    Control* controlOf(const QWidget* widget) const;

    Form& form_;
    QWidget& window_;
    ModelCalls calls_;
    std::map<const Control*, BoundWidget*> widgets_;
    std::map<const QWidget*, Control*> controls_;
    std::map<Control*, int> observerTokens_;
    std::unique_ptr<AccessibleNames> naming_;
    bool notingFocus_ = false;
    bool focusSentElsewhere_ = false;
};

}  // namespace tarvoline
