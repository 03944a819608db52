#include "ui/form/FormSession.h"

#include "ui/form/OptionButton.h"

namespace tarvoline {

FormSession::FormSession(Form& form, FocusView& view) : form_(form), view_(view) {
    form_.setFocusObserver([this](Control& control) { showModelFocus(control); });
}

FormSession::~FormSession() {
    form_.setFocusObserver({});
}

bool FormSession::reached(Control& control) {
    return move(control, false);
}

void FormSession::cancelKey() {
    Button* cancel = form_.cancelButton();
    if (cancel != nullptr && cancel->enabled()) {
        calls_.run([cancel] { cancel->raiseClick(); });
    }
}

bool FormSession::arrow(Control& control) {
    if (control.kind() != ControlKind::OptionButton) {
        return false;
    }
    // Either arrow goes round the pair, which is its peer.
    OptionButton* peer = static_cast<OptionButton&>(control).peer();
    if (peer == nullptr || !peer->enabled() || !peer->visible() || calls_.running()) {
        return true;
    }
    // The move is made here, before the native focus follows, so that the focus event it causes
    // finds it made; the peer is selected only where the focus stays.
    if (move(*peer, true)) {
        calls_.run([peer] { peer->setValue(true); });
    }
    return true;
}

void FormSession::unload() {
    calls_.run([this] { form_.raiseUnload(); });
}

bool FormSession::move(Control& to, bool showNatively) {
    Control* left = form_.focused();
    // The model's own moves, and the focus coming back from a message box while a handler runs,
    // raise nothing.
    const bool usersMove = !calls_.running() && left != nullptr && left != &to;
    if (usersMove) {
        focusSentElsewhere_ = false;
        calls_.run([left] { left->raiseValidate(); });
        if (focusSentElsewhere_) {
            return false;
        }
    }
    noteFocus(to);
    if (showNatively) {
        view_.showFocus(to);
    }
    if (!usersMove) {
        return true;
    }
    calls_.run([&to] { to.raiseGotFocus(); });
    return !focusSentElsewhere_;
}

void FormSession::showModelFocus(Control& control) {
    if (notingFocus_) {
        return;
    }
    focusSentElsewhere_ = true;
    view_.showFocus(control);
}

void FormSession::noteFocus(Control& control) {
    if (form_.focused() == &control) {
        return;
    }
    notingFocus_ = true;
    form_.setFocus(control);
    notingFocus_ = false;
}

}  // namespace tarvoline
