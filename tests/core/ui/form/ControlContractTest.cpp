/*
 * Checks when the form controls raise their events and tell their observers, and in which order
 * Tab visits them. Most tests build one control, connect its handler to a counter and pass both to
 * Walk, which performs a list of steps and compares the counts after each. The steps build on one
 * another: a value set in one is what the next finds, which is how repeated settings are told from
 * real changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/form/CheckBox.h"
#include "ui/form/ComboBox.h"
#include "ui/form/DriveList.h"
#include "ui/form/Form.h"
#include "ui/form/OptionButton.h"
#include "ui/form/TextBox.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

// What both bindings rely on: a control's event runs, and its observers hear of it, only for a
// real change of its value; setting what it already holds runs nothing. Each row is one step of
// a user's or a rule's session, with the events and change notices that step must give.
struct Step {
    const char* what;
    std::function<void()> act;
    // Runs of the control's own handler, such as onClick; notices counts the calls of an observer.
    int events;
    int notices;
};

// The caller's handler must add to the same events counter that is passed in. Both counters are
// cleared before each step, while the control keeps its state. The observer refers to a local
// variable, so the control must not change again after Walk returns.
void Walk(Control& control, int& events, const std::vector<Step>& steps) {
    int notices = 0;
    control.addChangeObserver([&notices] { ++notices; });
    for (const Step& step : steps) {
        events = 0;
        notices = 0;
        step.act();
        EXPECT_EQ(events, step.events) << control.name() << ": " << step.what;
        EXPECT_EQ(notices, step.notices) << control.name() << ": " << step.what;
    }
}

TEST(ControlContract, ATextBoxChangesOnlyWhenItsTextDoes) {
    // The box starts with "0", so setting "0" in the first step is no change.
    TextBox box("txtDate", -1, nullptr, {}, {}, "0");
    int changes = 0;
    box.onChange = [&changes] { ++changes; };
    Walk(box, changes,
         {{"its own text", [&] { box.setText("0"); }, 0, 0},
          {"a new text", [&] { box.setText("12"); }, 1, 1},
          {"the same again", [&] { box.setText("12"); }, 0, 0},
          {"emptied", [&] { box.setText(""); }, 1, 1},
          {"empty again", [&] { box.setText(""); }, 0, 0}});
}

TEST(ControlContract, ACheckBoxClicksOnlyWhenItsValueChanges) {
    CheckBox box("chkAutoNum", -1, nullptr, {}, "連番");
    int clicks = 0;
    box.onClick = [&clicks] { ++clicks; };
    Walk(box, clicks,
         {{"unchecked again", [&] { box.setValue(0); }, 0, 0},
          {"checked", [&] { box.setValue(1); }, 1, 1},
          {"checked again", [&] { box.setValue(1); }, 0, 0},
          {"a click of the user", [&] { box.toggle(); }, 1, 1}});
}

TEST(ControlContract, SelectingAnOptionClearsItsPeerAndClicksOnlyTheOneSelected) {
    OptionButton date("OptDateTime", 0, nullptr, {}, "日付");
    OptionButton time("OptDateTime", 1, nullptr, {}, "日付＋時間");
    OptionButton::pair(date, time);
    int clicks = 0;
    date.onClick = [&clicks] { ++clicks; };
    // Adding 10 instead of 1 shows which button clicked: 10 means time alone, 1 means date alone,
    // and 11 would mean both.
    time.onClick = [&clicks] { clicks += 10; };
    int peerNotices = 0;
    time.addChangeObserver([&peerNotices] { ++peerNotices; });
    // Both counters tell of date. When its peer is selected, date is cleared and its observer
    // hears of it once, but the 10 shows that only time had a click.
    Walk(date, clicks,
         {{"selected", [&] { date.setValue(true); }, 1, 1},
          {"selected again", [&] { date.setValue(true); }, 0, 0},
          {"its peer selected", [&] { time.setValue(true); }, 10, 1},
          {"cleared again", [&] { date.setValue(false); }, 0, 0},
          {"selected back", [&] { date.setValue(true); }, 1, 1},
          {"cleared alone", [&] { date.setValue(false); }, 0, 1}});
    // A pair may show neither selected; clearing is never a Click.
    EXPECT_FALSE(date.value());
    EXPECT_FALSE(time.value());
    // Selected, then cleared by date's selection.
    EXPECT_EQ(peerNotices, 2);
}

TEST(ControlContract, AnOptionPairTakesOneTabStopAtItsSelectedButton) {
    OptionButton date("OptDateTime", 0, nullptr, {}, "日付");
    OptionButton time("OptDateTime", 1, nullptr, {}, "日付＋時間");
    OptionButton::pair(date, time);
    // With no selection to stop at, Tab must still be able to reach the pair.
    EXPECT_TRUE(date.takesTabStop() && time.takesTabStop()) << "neither selected: each is one";
    time.setValue(true);
    EXPECT_FALSE(date.takesTabStop());
    EXPECT_TRUE(time.takesTabStop());
}

TEST(ControlContract, AComboBoxClicksOnlyWhenItsSelectionChanges) {
    ComboBox list("cmbKugiri", -1, nullptr, {}, ComboStyle::ListOnly);
    list.addItem("- (ハイフン）");
    list.addItem("_ (アンダーバー）");
    int clicks = 0;
    list.onClick = [&clicks] { ++clicks; };
    // A new list has nothing selected, so choosing item 1 is a change. Going back to -1 counts as
    // a click as well.
    Walk(list, clicks,
         {{"an item chosen", [&] { list.setListIndex(1); }, 1, 1},
          {"the same item", [&] { list.setListIndex(1); }, 0, 0},
          {"no item", [&] { list.setListIndex(-1); }, 1, 1}});

    ComboBox path("cmbPath", 0, nullptr, {}, ComboStyle::Editable);
    path.addItem("/a");
    clicks = 0;
    path.onClick = [&clicks] { ++clicks; };
    // Typing is told to observers but is no click. In the last step the text is already "/a", yet
    // typing it moves the index from 0 to -1, and that change gives the notice.
    Walk(path, clicks,
         {{"typed", [&] { path.setText("/b"); }, 0, 1},
          {"the same text", [&] { path.setText("/b"); }, 0, 0},
          {"an item chosen", [&] { path.setListIndex(0); }, 1, 1},
          {"its own text typed", [&] { path.setText("/a"); }, 0, 1}});
    EXPECT_EQ(path.listIndex(), -1) << "typing selects no item";
}

TEST(ControlContract, ADriveListChangesOnlyWhenTheChoiceDoes) {
    // Starts on the first of two drives, so choosing index 0 again changes nothing.
    DriveList drives("Drive1", -1, nullptr, {}, {Drive{}, Drive{}}, 0);
    int changes = 0;
    drives.onChange = [&changes] { ++changes; };
    Walk(drives, changes,
         {{"the chosen drive", [&] { drives.setListIndex(0); }, 0, 0},
          {"another drive", [&] { drives.setListIndex(1); }, 1, 1}});
}

TEST(ControlContract, TabVisitsByTabIndexAndDeclarationAmongEquals) {
    struct Three : Form {
        Three() : Form("three", 100, 100) {
            // Adding the boxes in this order decides between equal tab indexes.
            for (TextBox* box : {&first, &second, &third}) {
                add(*box);
            }
            first.setTabIndex(2);
            second.setTabIndex(1);
            third.setTabIndex(1);
        }
        TextBox first{"txtFirst", -1, nullptr, {}, {}};
        TextBox second{"txtSecond", -1, nullptr, {}, {}};
        TextBox third{"txtThird", -1, nullptr, {}, {}};
    } form;
    // The second and third boxes share index 1 and keep the order in which they were added; the
    // first has index 2 and comes last.
    EXPECT_THAT(form.tabOrder(), ElementsAre(&form.second, &form.third, &form.first));
}

}  // namespace
}  // namespace tarvoline::test
