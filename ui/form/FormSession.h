#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "ui/form/Control.h"
#include "ui/form/Form.h"
#include "ui/form/ModelCalls.h"

namespace tarvoline {

// What a toolkit does when the model moves the focus itself.
class FocusView {
  public:
    virtual ~FocusView() = default;
    // Moves the native focus to the widget that shows control, if the window has one.
    virtual void showFocus(Control& control) = 0;
};

// What a form expects of the window that shows it, whatever the toolkit: every call into the
// model passes one barrier; a focus move by the user between two controls of the window raises
// Validate on the one left and, unless that sent the focus elsewhere, GotFocus on the one
// reached; the moves the model makes itself raise neither; Esc presses the cancel button; an
// arrow key in an option pair moves to its peer and selects it. A toolkit turns its native
// events into these calls and shows what the model changed; it leaves out the focus going to a
// message box, a list's pop-up or another window, which is no move within the form.
class FormSession final {
  public:
    // Takes the form's focus observer for as long as it lives.
    FormSession(Form& form, FocusView& view);
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;

    Form& form() const { return form_; }
    // A call into the model is under way: a focus move now is the model's own.
    bool running() const { return calls_.running(); }

    // Runs call through the barrier; after a fault or the program's end the result is the
    // type's zero value.
    template <typename Call>
    std::invoke_result_t<Call> run(Call&& call) {
        return calls_.run(std::forward<Call>(call));
    }

    // The native focus has reached control. False when a Validate or GotFocus handler sent the
    // focus elsewhere: then the user's press on control must not act on it.
    bool reached(Control& control);
    // Esc, while no list of the window is open.
    void cancelKey();
    // An arrow key while control has the focus. False when the key means nothing to the form,
    // as for any control but an option button.
    [[nodiscard]] bool arrow(Control& control);
    // The window is being closed from outside: its close box, the system menu, the session's
    // end.
    void unload();

  private:
    void showModelFocus(Control& control);
    void noteFocus(Control& control);

    Form& form_;
    FocusView& view_;
    ModelCalls calls_;
    bool notingFocus_ = false;
    bool focusSentElsewhere_ = false;
    // While an arrow moves the native focus: the peer, and how reaching it went once it was.
    Control* arrowTarget_ = nullptr;
    std::optional<bool> arrowReached_;
};

}  // namespace tarvoline
