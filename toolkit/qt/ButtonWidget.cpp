#include "toolkit/qt/ButtonWidget.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QSignalBlocker>

#include "toolkit/qt/ControlSync.h"
#include "toolkit/qt/FocusRefusal.h"

namespace tarvoline {

ButtonWidget::ButtonWidget(Button& button, FormSession& session, QWidget& parent)
    : QPushButton(&parent), button_(button) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this, &session] {
        if (!FocusRefused(*this)) {
            session.run([this] { button_.raiseClick(); });
        }
    });
    sync();
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    // Not being a default button must not make the focused button deaf to Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool ButtonWidget::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled() &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
        (focusPolicy() & Qt::ClickFocus) != 0) {
        setFocus(Qt::ShortcutFocusReason);
    }
    return QPushButton::event(event);
}

void ButtonWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, button_);
    setText(ToQString(button_.caption()));
}

}  // namespace tarvoline
