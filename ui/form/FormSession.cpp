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
    Control* left = form_.focused();
    // The model's own moves, and the focus coming back from a message box while a handler runs,
    // raise nothing.
    if (calls_.running() || left == nullptr || left == &control) {
        noteFocus(control);
        return true;
    }
    focusSentElsewhere_ = false;
    calls_.run([left] { left->raiseValidate(); });
    bool stayed = !focusSentElsewhere_;
    if (stayed) {
        noteFocus(control);
        calls_.run([&control] { control.raiseGotFocus(); });
        stayed = !focusSentElsewhere_;
    }
    if (&control == arrowTarget_ && !arrowReached_) {
        arrowReached_ = stayed;
    }
    return stayed;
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
    // The native focus moves first, as for the user's own moves. A toolkit that reports a move
    // at once has come through reached meanwhile; one that finds moves later is told here.
    arrowTarget_ = peer;
    arrowReached_.reset();
    view_.showFocus(*peer);
    const bool stayed = arrowReached_ ? *arrowReached_ : reached(*peer);
    arrowTarget_ = nullptr;
    if (stayed && form_.focused() == peer) {
        calls_.run([peer] { peer->setValue(true); });
    }
    return true;
}

void FormSession::unload() {
    calls_.run([this] { form_.raiseUnload(); });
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
