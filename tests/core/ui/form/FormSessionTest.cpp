#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/ProgramEnd.h"
#include "ui/form/Button.h"
#include "ui/form/Form.h"
#include "ui/form/FormSession.h"
#include "ui/form/OptionButton.h"
#include "ui/form/TextBox.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two fields, an option pair and a cancel button; every event that reaches a handler is logged
// ("txtA Validate", "optB Click").
class SessionForm : public Form {
  public:
    // The handlers hold pointers to the form and its controls, so the form must stay where it was
    // built. A test that assigns its own handler replaces the logging one, and that event then no
    // longer appears in the log.
    SessionForm() : Form("session", 3000, 2000) {
        for (Control* control : std::vector<Control*>{&txtA, &txtB, &optA, &optB, &cmdCancel}) {
            add(*control);
            control->onValidate = [this, control] { log.push_back(control->name() + " Validate"); };
            control->onGotFocus = [this, control] { log.push_back(control->name() + " GotFocus"); };
        }
        OptionButton::pair(optA, optB);
        optA.onClick = [this] { log.push_back("optA Click"); };
        optB.onClick = [this] { log.push_back("optB Click"); };
        cmdCancel.onClick = [this] { log.push_back("cmdCancel Click"); };
        setCancelButton(cmdCancel);
    }

    TextBox txtA{"txtA", -1, nullptr, {}, {}};
    TextBox txtB{"txtB", -1, nullptr, {}, {}};
    OptionButton optA{"optA", -1, nullptr, {}, "A"};
    OptionButton optB{"optB", -1, nullptr, {}, "B"};
    Button cmdCancel{"cmdCancel", -1, nullptr, {}, "キャンセル"};
    std::vector<std::string> log;
};

// A toolkit that logs every focus move it is asked to show ("show txtA"). Like Qt it reports the
// native focus arriving at once, from inside the move; like Windows, it reports nothing and its
// loop finds the move afterwards.
class RecordingView final : public FocusView {
  public:
    RecordingView(SessionForm& form, bool reportsAtOnce)
        : form_(form), reportsAtOnce_(reportsAtOnce) {}

    // The native focus is recorded before the session is told, so whatever the report sets off
    // already finds it in its new place. A further move from there comes back into this method.
    void showFocus(Control& control) override {
        form_.log.push_back("show " + control.name());
        native = &control;
        if (reportsAtOnce_ && session != nullptr) {
            session->reached(control);
        }
    }

    // Set after construction, because the view and the session each need the other.
    FormSession* session = nullptr;
    Control* native = nullptr;

  private:
    SessionForm& form_;
    bool reportsAtOnce_;
};

// The parameter says whether the view reports a focus move at once.
class FormSessionTest : public ::testing::TestWithParam<bool> {
  protected:
    FormSessionTest() { view.session = &session; }

    // The user moves the native focus to control.
    bool userMovesTo(Control& control) {
        // The native focus has already moved when the session hears of it; the result tells
        // whether the control may act on the press.
        view.native = &control;
        return session.reached(control);
    }

    // The toolkit's loop, after each event: the native focus is where it is.
    void toolkitCatchesUp() {
        if (view.native != nullptr) {
            session.reached(*view.native);
        }
    }

    // The order matters: the view refers to the form, and the session to both, so each must exist
    // before the next is built.
    SessionForm form;
    RecordingView view{form, GetParam()};
    FormSession session{form, view};
};

INSTANTIATE_TEST_SUITE_P(FocusReported, FormSessionTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AtOnce" : "Afterwards"; });

// No control is left, so nothing is validated, and the control that gets the very first focus has
// no GotFocus either.
TEST_P(FormSessionTest, TheFirstFocusRaisesNothing) {
    EXPECT_TRUE(userMovesTo(form.txtA));
    EXPECT_EQ(form.focused(), &form.txtA);
    EXPECT_THAT(form.log, IsEmpty());
}

TEST_P(FormSessionTest, AUsersMoveValidatesTheControlLeftThenGivesTheOtherItsFocus) {
    userMovesTo(form.txtA);
    EXPECT_TRUE(userMovesTo(form.txtB));
    EXPECT_EQ(form.focused(), &form.txtB);
    EXPECT_THAT(form.log, ElementsAre("txtA Validate", "txtB GotFocus"));

    // The control that holds the focus is not reached again.
    form.log.clear();
    // Reaching it again still succeeds, so a press on it may act.
    EXPECT_TRUE(userMovesTo(form.txtB));
    EXPECT_THAT(form.log, IsEmpty());
}

TEST_P(FormSessionTest, AValidateThatSendsTheFocusBackCancelsTheMove) {
    userMovesTo(form.txtA);
    // Takes the place of the logging handler, so the log below has no "txtA Validate".
    form.txtA.onValidate = [this] { form.setFocus(form.txtA); };
    EXPECT_FALSE(userMovesTo(form.txtB));
    // Where the view reports nothing, this is how the session learns that the focus went back. The
    // control already holds it, so no event follows.
    toolkitCatchesUp();

    EXPECT_EQ(form.focused(), &form.txtA);
    EXPECT_EQ(view.native, &form.txtA);
    // No GotFocus for the control never reached, and none for the one kept.
    EXPECT_THAT(form.log, ElementsAre("show txtA"));
}

TEST_P(FormSessionTest, AGotFocusThatSendsTheFocusOnTellsThePressNotToAct) {
    userMovesTo(form.txtA);
    form.txtB.onGotFocus = [this] { form.setFocus(form.optA); };
    // The move to txtB did take place, but its handler passed the focus on, so a press meant for
    // txtB must not act.
    EXPECT_FALSE(userMovesTo(form.txtB));
    toolkitCatchesUp();

    EXPECT_EQ(form.focused(), &form.optA);
    EXPECT_THAT(form.log, ElementsAre("txtA Validate", "show optA"));
}

TEST_P(FormSessionTest, TheModelsOwnMovesRaiseNothing) {
    userMovesTo(form.txtA);
    form.cmdCancel.onClick = [this] { form.setFocus(form.txtB); };
    // Runs the click handler inside the session, so the focus is set by the model and not by the
    // user: txtA is not validated and txtB has no GotFocus.
    session.cancelKey();
    toolkitCatchesUp();

    EXPECT_EQ(form.focused(), &form.txtB);
    EXPECT_EQ(view.native, &form.txtB);
    EXPECT_THAT(form.log, ElementsAre("show txtB"));
}

TEST_P(FormSessionTest, AFocusThatComesBackWhileAHandlerRunsRaisesNothing) {
    userMovesTo(form.txtA);
    // A message box was shown from the handler and the focus comes back to another control.
    form.cmdCancel.onClick = [this] { session.reached(form.txtB); };
    session.cancelKey();

    EXPECT_EQ(form.focused(), &form.txtB);
    EXPECT_THAT(form.log, IsEmpty());
}

TEST_P(FormSessionTest, EscPressesAnEnabledCancelButtonOnly) {
    // Works although no control has the focus yet.
    session.cancelKey();
    EXPECT_THAT(form.log, ElementsAre("cmdCancel Click"));

    form.log.clear();
    form.cmdCancel.setEnabled(false);
    session.cancelKey();
    EXPECT_THAT(form.log, IsEmpty());
}

TEST_P(FormSessionTest, AnArrowMovesToThePeerAndSelectsIt) {
    form.optA.setValue(true);
    userMovesTo(form.optA);
    // Drops the click from selecting optA above.
    form.log.clear();

    EXPECT_TRUE(session.arrow(form.optA));
    toolkitCatchesUp();

    // The focus is shown first, then the old button is validated, then the new one gets its focus,
    // and its click comes last. The peer is thus selected only once the move has held.
    EXPECT_THAT(form.log, ElementsAre("show optB", "optA Validate", "optB GotFocus", "optB Click"));
    EXPECT_EQ(form.focused(), &form.optB);
    EXPECT_TRUE(form.optB.value());
    EXPECT_FALSE(form.optA.value());
}

TEST_P(FormSessionTest, AnArrowStaysWhereValidateKeepsTheFocus) {
    form.optA.setValue(true);
    userMovesTo(form.optA);
    form.log.clear();
    form.optA.onValidate = [this] { form.setFocus(form.optA); };

    // The arrow counts as handled although the move was taken back. The view was asked to show
    // optB and then optA again, and optB was never selected.
    EXPECT_TRUE(session.arrow(form.optA));
    toolkitCatchesUp();

    EXPECT_EQ(form.focused(), &form.optA);
    EXPECT_EQ(view.native, &form.optA);
    EXPECT_TRUE(form.optA.value());
    EXPECT_THAT(form.log, ElementsAre("show optB", "show optA"));
}

TEST_P(FormSessionTest, ADisabledOrHiddenPeerTakesNoFocus) {
    userMovesTo(form.optA);
    form.log.clear();
    for (const bool hide : {false, true}) {
        // The first round has the peer disabled but visible, the second enabled but hidden, so
        // each condition is tested alone.
        form.optB.setEnabled(hide);
        form.optB.setVisible(!hide);
        EXPECT_TRUE(session.arrow(form.optA));
        EXPECT_EQ(form.focused(), &form.optA);
        EXPECT_FALSE(form.optB.value());
        EXPECT_THAT(form.log, IsEmpty());
    }
}

TEST_P(FormSessionTest, AnArrowIsNoMoveOutsideAnOptionPair) {
    userMovesTo(form.txtA);
    // False tells the caller that the key was not used here.
    EXPECT_FALSE(session.arrow(form.txtA));
    EXPECT_EQ(form.focused(), &form.txtA);
    EXPECT_THAT(form.log, IsEmpty());
}

TEST_P(FormSessionTest, TheCloseBoxRaisesUnload) {
    form.onUnload = [this] { form.log.push_back("Unload"); };
    session.unload();
    EXPECT_THAT(form.log, ElementsAre("Unload"));
}

// The barrier: what a fault in a handler meets.
class FormSessionBarrier : public ::testing::Test {
  protected:
    // The fault handler belongs to ModelCalls as a whole, not to one session. It refers to this
    // fixture, so the destructor must take it away before the fixture is gone.
    FormSessionBarrier() {
        ModelCalls::setFaultHandler([this](const std::string& what) { faults.push_back(what); });
    }
    ~FormSessionBarrier() override { ModelCalls::setFaultHandler({}); }

    SessionForm form;
    RecordingView view{form, true};
    FormSession session{form, view};
    std::vector<std::string> faults;
};

TEST_F(FormSessionBarrier, AFaultReachesTheHandlerOnceAndTheCallGivesItsZeroValue) {
    // The caller still needs an int after the throw, so it gets 0.
    const int got = session.run([]() -> int { throw std::out_of_range("row 6 of 5"); });
    EXPECT_EQ(got, 0);
    // An int carries no message, so the handler receives a fixed text instead of one from the
    // exception.
    session.run([] { throw 42; });
    EXPECT_THAT(faults, ElementsAre("row 6 of 5", "unknown exception"));
    // The session must leave its running state after a throw too, or the user's next moves would
    // be taken for the model's own.
    EXPECT_FALSE(session.running());
}

TEST_F(FormSessionBarrier, AFaultInValidateStopsAtTheBarrier) {
    session.reached(form.txtA);
    // Set after the first focus, so the throw comes with the move to txtB, when txtA is validated.
    form.txtA.onValidate = [] { throw std::logic_error("validate"); };
    session.reached(form.txtB);
    EXPECT_THAT(faults, ElementsAre("validate"));
    EXPECT_FALSE(session.running());
}

TEST_F(FormSessionBarrier, TheProgramsEndIsNoFault) {
    bool ran = false;
    session.run([&ran] {
        ran = true;
        // Leaves the call as a fault would, but the barrier stops it without a word to the fault
        // handler.
        throw EndRequested();
    });
    EXPECT_TRUE(ran);
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FormSessionBarrier, WithoutAHandlerTheFaultTravelsOn) {
    ModelCalls::setFaultHandler({});
    // With nobody to take the fault, the exception reaches the caller of run with its own type.
    EXPECT_THROW(session.run([] { throw std::runtime_error("on"); }), std::runtime_error);
}

TEST_F(FormSessionBarrier, ACallUnderWayIsTheModelsOwn) {
    bool runningInside = false;
    // Read from inside the call and again after it, since the session counts as running only
    // between the two.
    session.run([&] { runningInside = session.running(); });
    EXPECT_TRUE(runningInside);
    EXPECT_FALSE(session.running());
}

}  // namespace
}  // namespace tarvoline::test
