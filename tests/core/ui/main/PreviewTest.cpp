#include <functional>

#include "support/SettingsFixture.h"

namespace tarvoline::test {
namespace {

class PreviewTest : public SettingsFixture {};

TEST_F(PreviewTest, FollowsEveryOptionAsItChanges) {
    auto run = start();
    FrmMain& form = run->form;
    struct Step {
        std::function<void()> change;
        const char* shown;
    };
    const Step steps[] = {
        {[] {}, "フォルダ名：20040301"},
        {[&] { form.chkKugiriYMD.setValue(1); }, "フォルダ名：2004-03-01"},
        {[&] { form.cmbKugiri.setListIndex(1); }, "フォルダ名：2004_03_01"},
        {[&] { form.cmbDateFormat.setListIndex(3); }, "フォルダ名：04_03_01"},
        {[&] { form.cmbSetDate.setListIndex(3); }, "フォルダ名：04_02_29"},
        {[&] { form.txtDate.setText("12"); }, "フォルダ名：04_02_18"},
        {[&] { form.chkAutoNum.setValue(1); }, "フォルダ名：04_02_18001"},
        {[&] { form.txtAutoNum(1).setText("3"); }, "フォルダ名：04_02_18001 ～ 04_02_18003"},
        {[&] { form.chkKugiriAutoNum.setValue(1); }, "フォルダ名：04_02_18_001 ～ 04_02_18_003"},
        {[&] { form.txtAutoNum(0).setText("5"); }, "フォルダ名：（作成なし）"},
        {[&] { form.chkAutoNum.setValue(0); }, "フォルダ名：04_02_18"},
        // In date-and-time mode the disabled date choice still shifts the date.
        {[&] { form.OptDateTime(1).setValue(true); }, "フォルダ名：04_02_18090703"},
        {[&] { form.cmbTimeFormat.setListIndex(1); }, "フォルダ名：04_02_180907"},
        {[&] { form.chkKugiriHMS.setValue(1); }, "フォルダ名：04_02_18_09_07"},
        {[&] { form.chkKugiriDT.setValue(0); }, "フォルダ名：04_02_1809_07"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(form.lblPreview.caption(), step.shown);
    }
}

TEST_F(PreviewTest, AnUnreadableDayCountNamesNothingYet) {
    auto run = start();
    run->form.cmbSetDate.setListIndex(4);
    run->form.txtDate.setText("");
    EXPECT_EQ(run->form.lblPreview.caption(), "フォルダ名：—");
}

TEST_F(PreviewTest, FollowsTheClockOnlyInDateAndTimeMode) {
    auto run = start();
    FrmMain& form = run->form;
    run->clock.set({2004, 3, 1, 9, 7, 4});
    form.ClockTick();
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040301");
    form.OptDateTime(1).setValue(true);
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040301090704");
    run->clock.set({2004, 3, 2, 0, 0, 0});
    form.ClockTick();
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040302000000");
    EXPECT_EQ(form.focused(), nullptr) << "a tick moves no focus";
}

}  // namespace
}  // namespace tarvoline::test
