#include <algorithm>

#include "support/MainWindowFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

class LoadEventTest : public MainWindowFixture {};

TEST_F(LoadEventTest, MakesFiveVisibleRowsFromTheHiddenTemplate) {
    for (int row = 0; row < FrmMainControls::kRowCount; ++row) {
        const int top = 720 + 370 * row;
        for (const Control* control : {static_cast<const Control*>(&form.cmbPath(row)),
                                       static_cast<const Control*>(&form.cmdDirSearch(row)),
                                       static_cast<const Control*>(&form.chkMakeDir(row))}) {
            EXPECT_TRUE(control->visible()) << control->objectName();
            EXPECT_EQ(control->place().top, top) << control->objectName();
            EXPECT_EQ(control->container(), &form.Frame1);
        }
        EXPECT_EQ(form.cmbPath(row).place().left, 480);
        EXPECT_EQ(form.cmbPath(row).text(), "");
        EXPECT_EQ(form.cmdDirSearch(row).caption(), "参照");
        EXPECT_EQ(form.chkMakeDir(row).caption(), "今回は作成しない");
        EXPECT_EQ(form.chkMakeDir(row).value(), 0);
    }
    EXPECT_FALSE(form.cmbPath(5).visible());
    EXPECT_EQ(form.cmbPath(5).place().top, 720);
}

TEST_F(LoadEventTest, FillsTheFourListsAndSelectsTheirFirstItems) {
    EXPECT_THAT(form.cmbDateFormat.items(),
                ElementsAre("年月日", "年月", "月日", "年月日(年2桁)", "年月(年2桁)"));
    EXPECT_THAT(form.cmbTimeFormat.items(), ElementsAre("時分秒", "時分"));
    EXPECT_THAT(form.cmbKugiri.items(), ElementsAre("- (ハイフン）", "_ (アンダーバー）"));
    EXPECT_THAT(form.cmbSetDate.items(), ElementsAre("今日の日付", "昨日の日付", "明日の日付",
                                                     "「～日前」の日付", "「～日後」の日付"));
    for (const ComboBox* list :
         {&form.cmbDateFormat, &form.cmbTimeFormat, &form.cmbSetDate, &form.cmbKugiri}) {
        EXPECT_EQ(list->listIndex(), 0) << list->name();
    }
    EXPECT_EQ(form.txtDate.text(), "1");
    EXPECT_EQ(form.txtAutoNum(0).text(), "1");
    EXPECT_EQ(form.txtAutoNum(1).text(), "");
    EXPECT_FALSE(form.txtDate.enabled());
    EXPECT_FALSE(form.lblDate.enabled());
}

TEST_F(LoadEventTest, FocusOrderVisitsTheRowsRightAfterTheLocationButtons) {
    std::vector<const Control*> stops;
    for (const Control* control : form.controls()) {
        const ControlKind kind = control->kind();
        if (control->visible() && kind != ControlKind::Label && kind != ControlKind::Frame) {
            stops.push_back(control);
        }
    }
    std::sort(stops.begin(), stops.end(),
              [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
    std::vector<std::string> order;
    for (const Control* control : stops) {
        order.push_back(control->objectName());
    }
    std::vector<std::string> expected{"OptDateTime_0", "OptDateTime_1", "optDir_0", "optDir_1"};
    for (int row = 0; row < 5; ++row) {
        for (const char* name : {"cmbPath_", "cmdDirSearch_", "chkMakeDir_"}) {
            expected.push_back(name + std::to_string(row));
        }
    }
    for (const char* name :
         {"cmbDateFormat", "cmbTimeFormat", "cmbSetDate", "txtDate", "chkAutoNum", "txtAutoNum_0",
          "txtAutoNum_1", "chkKugiriYMD", "chkKugiriHMS", "chkKugiriDT", "chkKugiriAutoNum",
          "cmbKugiri", "chkWindowOpen", "chkAutoExit", "cmbLabel", "cmdExec", "cmdCancel",
          "cmdHstClear"}) {
        expected.push_back(name);
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(form.cmbPath(0).tabIndex(), 5);
    EXPECT_EQ(form.chkMakeDir(4).tabIndex(), 19);
    EXPECT_EQ(form.cmbPath(5).tabIndex(), 20);
}

TEST(LoadEvent, EndsTheStartWhenAnotherInstanceRuns) {
    TempFolder temp;
    TempSettingsLocation location(temp);
    ProgramRun run(temp, location);
    run.singleInstance.anotherRuns = true;
    EXPECT_FALSE(run.form.Initialize());
    EXPECT_FALSE(run.form.hasPathRows());
    EXPECT_TRUE(run.boxes.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(location.program_ + "/Tarvoline.ini"));
}

}  // namespace
}  // namespace tarvoline::test
