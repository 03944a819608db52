#include "support/SettingsFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LabelBoxTest : public SettingsFixture {
  protected:
    // Typing into the box, then leaving it for the next control.
    static void typeAndLeave(FrmMain& form, const std::string& label) {
        form.cmbLabel.setText(label);
        form.cmbLabel.raiseValidate();
    }
    static std::vector<std::string> offered(FrmMain& form) {
        form.cmbLabel.raiseDropDown();
        return form.cmbLabel.items();
    }
};

TEST_F(LabelBoxTest, ThePreviewShowsTheLabelAsItIsTyped) {
    auto run = start();
    FrmMain& form = run->form;
    form.cmbLabel.setText(" 見積 ");
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040301-見積");
    form.cmbKugiri.setListIndex(1);
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040301_見積");
    form.cmbLabel.setText("");
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040301");
}

TEST_F(LabelBoxTest, ALabelNoFolderNameCanHoldIsRefusedAndKeepsTheFocus) {
    auto run = start();
    FrmMain& form = run->form;
    typeAndLeave(form, "見積/打合せ");
    ASSERT_EQ(run->boxes.shown().size(), 1u);
    EXPECT_EQ(run->boxes.shown()[0].text, "フォルダ名に使えない文字が含まれています: /");
    EXPECT_EQ(form.focused(), &form.cmbLabel);
    EXPECT_EQ(form.cmbLabel.text(), "見積/打合せ");
    EXPECT_TRUE(offered(form).empty());
}

TEST_F(LabelBoxTest, EachModeOffersItsOwnLabelsNewestFirst) {
    auto run = start();
    FrmMain& form = run->form;
    typeAndLeave(form, "見積");
    typeAndLeave(form, "打合せ");
    typeAndLeave(form, "見積");
    EXPECT_THAT(offered(form), ElementsAre("打合せ", "見積"));
    // Opening the list leaves the typed text as it was.
    EXPECT_EQ(form.cmbLabel.text(), "見積");
    form.OptDateTime(1).setValue(true);
    EXPECT_TRUE(offered(form).empty());
    typeAndLeave(form, "議事録");
    EXPECT_THAT(offered(form), ElementsAre("議事録"));
    EXPECT_TRUE(run->boxes.shown().empty());
}

// The file holds the system's code page (Shift-JIS on Japanese Windows): plain letters read the
// same in every code page.
TEST_F(LabelBoxTest, TheLabelsComeBackOnTheNextStartAndTheBoxStartsEmpty) {
    {
        auto first = start();
        typeAndLeave(first->form, "memo");
        first->form.OptDateTime(1).setValue(true);
        typeAndLeave(first->form, "minutes");
        first->form.cmdCancel.raiseClick();
    }
    EXPECT_THAT(readIni(), HasSubstr("[history_label0]\r\nlabel0=memo\r\nlabel1=\r\n"));
    EXPECT_THAT(readIni(), HasSubstr("[history_label1]\r\nlabel0=minutes\r\n"));
    auto second = start();
    FrmMain& form = second->form;
    EXPECT_EQ(form.cmbLabel.text(), "");
    EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：20040301090703");
    EXPECT_THAT(offered(form), ElementsAre("minutes"));
    form.OptDateTime(0).setValue(true);
    EXPECT_THAT(offered(form), ElementsAre("memo"));
}

TEST_F(LabelBoxTest, ClearingTheHistoryEmptiesTheBoxAndTheModesLabels) {
    auto run = start();
    FrmMain& form = run->form;
    typeAndLeave(form, "見積");
    form.OptDateTime(1).setValue(true);
    typeAndLeave(form, "議事録");
    run->boxes.then(MessageAnswer::Yes);
    form.cmdHstClear.raiseClick();
    EXPECT_EQ(form.cmbLabel.text(), "");
    EXPECT_TRUE(offered(form).empty());
    form.OptDateTime(0).setValue(true);
    EXPECT_THAT(offered(form), ElementsAre("見積"));
}

// The file as earlier versions write it, with no label section.
const char* const kEarlierFile =
    "[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n"
    "[history_path1]\r\nOptDir0=True\r\nOptDir1=False\r\n"
    "[history_path_list0]\r\npath0=/work/\r\npath1=\r\npath2=\r\npath3=\r\npath4=\r\npath5=\r\n"
    "path6=\r\npath7=\r\n"
    "[history_path_list1]\r\npath0=\r\npath1=\r\npath2=\r\npath3=\r\npath4=\r\npath5=\r\n"
    "path6=\r\npath7=\r\n"
    "[history_path_text0]\r\npath0=/work/\r\npath1=\r\npath2=\r\npath3=\r\npath4=\r\n"
    "[history_path_text1]\r\npath0=\r\npath1=\r\npath2=\r\npath3=\r\npath4=\r\n"
    "[option]\r\ndate_time0=True\r\ndate_time1=False\r\ndate_format=0\r\ntime_format=0\r\n"
    "kugiri_YMD=1\r\nkugiri_HMS=0\r\nkugiri_dt=0\r\nkugiri=1\r\nwindow_open=1\r\nauto_exit=0\r\n";

// An earlier version's file reads as it always did; saved again it keeps its own sections byte
// for byte, in their order, and the labels follow in sections earlier versions pass over.
TEST_F(LabelBoxTest, EarlierFilesReadAsBeforeAndStayReadableByEarlierVersions) {
    writeIni(kEarlierFile);
    {
        auto run = start();
        FrmMain& form = run->form;
        EXPECT_EQ(form.cmbPath(0).text(), "/work/");
        EXPECT_EQ(form.lblPreview.caption(), "フォルダ名：2004_03_01");
        EXPECT_TRUE(offered(form).empty());
        form.cmdCancel.raiseClick();
    }
    std::string expected = kEarlierFile;
    for (int mode = 0; mode < 2; ++mode) {
        expected += "[history_label" + std::to_string(mode) + "]\r\n";
        for (int slot = 0; slot < 8; ++slot) {
            expected += "label" + std::to_string(slot) + "=\r\n";
        }
    }
    EXPECT_EQ(readIni(), expected);
}

}  // namespace
}  // namespace tarvoline::test
