#include <functional>
#include <set>

#include "support/MainWindowFixture.h"

namespace tarvoline::test {
namespace {

// The controls whose enabled flag the rules decide, named as in the window.
std::set<std::string> Enabled(const FrmMain& form) {
    const Control* const decided[] = {
        &form.cmbTimeFormat,    &form.cmbSetDate,    &form.txtDate,       &form.lblDate,
        &form.chkKugiriHMS,     &form.chkKugiriDT,   &form.txtAutoNum(0), &form.txtAutoNum(1),
        &form.chkKugiriAutoNum, &form.chkWindowOpen, &form.cmbKugiri};
    std::set<std::string> enabled;
    for (const Control* control : decided) {
        if (control->enabled()) {
            enabled.insert(control->objectName());
        }
    }
    return enabled;
}

struct RuleCase {
    const char* label;
    std::function<void(FrmMain&)> actions;
    std::set<std::string> enabled;
    const char* lblDateCaption;
    int kugiriDT;
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.label;
}

class ControlStateRules : public MainWindowFixture,
                          public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ControlStateRules, GiveTheResultingState) {
    GetParam().actions(form);
    EXPECT_EQ(Enabled(form), GetParam().enabled);
    EXPECT_EQ(form.lblDate.caption(), GetParam().lblDateCaption);
    EXPECT_EQ(form.chkKugiriDT.value(), GetParam().kugiriDT);
}

const std::set<std::string> kDateMode{"cmbSetDate", "chkWindowOpen"};
const std::set<std::string> kTimeMode{"cmbTimeFormat", "chkKugiriHMS", "chkKugiriDT",
                                      "chkWindowOpen"};

std::set<std::string> With(std::set<std::string> base, std::initializer_list<const char*> more) {
    base.insert(more.begin(), more.end());
    return base;
}
std::set<std::string> Without(std::set<std::string> base, std::initializer_list<const char*> less) {
    for (const char* name : less) {
        base.erase(name);
    }
    return base;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ControlStateRules, ::testing::Values(
    RuleCase{"atStart", [](FrmMain&) {}, kDateMode, "日前", 0},
    RuleCase{"ymdInDateModeEnablesSeparatorOnly",
             [](FrmMain& f) { f.chkKugiriYMD.setValue(1); }, With(kDateMode, {"cmbKugiri"}), "日前", 0},
    RuleCase{"ymdInTimeModeTicksDateTime",
             [](FrmMain& f) { f.OptDateTime(1).setValue(true); f.chkKugiriYMD.setValue(1); },
             With(kTimeMode, {"cmbKugiri"}), "日前", 1},
    RuleCase{"hmsTicksDateTime",
             [](FrmMain& f) { f.OptDateTime(1).setValue(true); f.chkKugiriHMS.setValue(1); },
             With(kTimeMode, {"cmbKugiri"}), "日前", 1},
    RuleCase{"uncheckingHmsKeepsDateTime",
             [](FrmMain& f) { f.OptDateTime(1).setValue(true); f.chkKugiriHMS.setValue(1);
                              f.chkKugiriHMS.setValue(0); },
             With(kTimeMode, {"cmbKugiri"}), "日前", 1},
    RuleCase{"dateTimeClearedAfterTheTickStands",
             [](FrmMain& f) { f.OptDateTime(1).setValue(true); f.chkKugiriHMS.setValue(1);
                              f.chkKugiriHMS.setValue(0); f.chkKugiriDT.setValue(0); },
             kTimeMode, "日前", 0},
    RuleCase{"hmsWithoutDateTimeKeepsTheSeparator",
             [](FrmMain& f) { f.OptDateTime(1).setValue(true); f.chkKugiriHMS.setValue(1);
                              f.chkKugiriDT.setValue(0); },
             With(kTimeMode, {"cmbKugiri"}), "日前", 0},
    RuleCase{"timeBoxesCountOnlyInTimeMode",
             [](FrmMain& f) { f.OptDateTime(1).setValue(true); f.chkKugiriHMS.setValue(1);
                              f.OptDateTime(0).setValue(true); },
             kDateMode, "日前", 1},
    RuleCase{"numberSeparatorNeedsNumbering",
             [](FrmMain& f) { f.chkKugiriAutoNum.setValue(1); }, kDateMode, "日前", 0},
    RuleCase{"numberingOnWithNumberSeparator",
             [](FrmMain& f) { f.chkKugiriAutoNum.setValue(1); f.chkAutoNum.setValue(1); },
             With(Without(kDateMode, {"chkWindowOpen"}),
                  {"txtAutoNum_0", "txtAutoNum_1", "chkKugiriAutoNum", "cmbKugiri"}), "日前", 0},
    RuleCase{"numberingOffAgain",
             [](FrmMain& f) { f.chkKugiriAutoNum.setValue(1); f.chkAutoNum.setValue(1);
                              f.chkAutoNum.setValue(0); },
             kDateMode, "日前", 0},
    RuleCase{"daysBefore",
             [](FrmMain& f) { f.cmbSetDate.setListIndex(3); },
             With(kDateMode, {"txtDate", "lblDate"}), "日前", 0},
    RuleCase{"daysAfter",
             [](FrmMain& f) { f.cmbSetDate.setListIndex(4); },
             With(kDateMode, {"txtDate", "lblDate"}), "日後", 0},
    RuleCase{"fixedChoiceKeepsTheLastCaption",
             [](FrmMain& f) { f.cmbSetDate.setListIndex(4); f.cmbSetDate.setListIndex(1); },
             kDateMode, "日後", 0},
    RuleCase{"timeModeKeepsTheLabelEnabled",
             [](FrmMain& f) { f.cmbSetDate.setListIndex(3); f.OptDateTime(1).setValue(true); },
             With(kTimeMode, {"lblDate"}), "日前", 0},
    RuleCase{"backToDateModeEnablesTheDayCount",
             [](FrmMain& f) { f.cmbSetDate.setListIndex(3); f.OptDateTime(1).setValue(true);
                              f.OptDateTime(0).setValue(true); },
             With(kDateMode, {"txtDate", "lblDate"}), "日前", 0}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

class ControlStateRulesTest : public MainWindowFixture {};

TEST_F(ControlStateRulesTest, DisabledControlsKeepTheirValues) {
    form.cmbSetDate.setListIndex(3);
    form.txtDate.setText("12");
    form.chkWindowOpen.setValue(1);
    form.cmbTimeFormat.setListIndex(1);
    form.OptDateTime(1).setValue(true);
    form.chkAutoNum.setValue(1);
    form.OptDateTime(0).setValue(true);
    EXPECT_EQ(form.cmbSetDate.listIndex(), 3);
    EXPECT_EQ(form.txtDate.text(), "12");
    EXPECT_EQ(form.cmbTimeFormat.listIndex(), 1);
    EXPECT_EQ(form.chkWindowOpen.value(), 1);
    EXPECT_FALSE(form.chkWindowOpen.enabled());
    form.chkAutoNum.setValue(0);
    EXPECT_TRUE(form.chkWindowOpen.enabled());
    EXPECT_EQ(form.chkWindowOpen.value(), 1);
}

TEST_F(ControlStateRulesTest, SelectingTheSelectedModeRunsNothing) {
    form.cmbPath(0).setText("  kept as typed ");
    form.OptDateTime(0).setValue(true);
    EXPECT_EQ(form.cmbPath(0).text(), "  kept as typed ");
    EXPECT_EQ(tables.historyPathText(0, 0), "");
}

TEST_F(ControlStateRulesTest, SeparatorKeepsItsSelectionWhenDisabled) {
    form.chkKugiriYMD.setValue(1);
    form.cmbKugiri.setListIndex(1);
    form.chkKugiriYMD.setValue(0);
    EXPECT_FALSE(form.cmbKugiri.enabled());
    EXPECT_EQ(form.cmbKugiri.listIndex(), 1);
}

TEST_F(ControlStateRulesTest, ModeButtonsRunNothingWhileSettingsLoad) {
    tables.historyPathText(1, 0) = "/stored";
    form.setLoadingSettings(true);
    form.OptDateTime(1).setValue(true);
    form.setLoadingSettings(false);
    EXPECT_EQ(form.cmbPath(0).text(), "");
    EXPECT_FALSE(form.cmbTimeFormat.enabled());
}

}  // namespace
}  // namespace tarvoline::test
