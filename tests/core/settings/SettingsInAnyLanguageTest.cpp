/*
 * Makes one fixed set of choices on the form, quits, and compares the whole settings file with a
 * list of expected lines. The comparison is exact, so an extra key, a changed order or a
 * translated word in the file fails it.
 */
#include "support/SettingsFixture.h"

namespace tarvoline::test {
namespace {

// The lines in file order, without their breaks. List choices stand as indexes, so setListIndex(3)
// on the date format gives "date_format=3".
const char* const kSaved[] = {
    "[history_path0]",
    "OptDir0=True",
    "OptDir1=False",
    "[history_path1]",
    "OptDir0=True",
    "OptDir1=False",
    "[history_path_list0]",
    "path0=/w",
    "path1=",
    "path2=",
    "path3=",
    "path4=",
    "path5=",
    "path6=",
    "path7=",
    "[history_path_list1]",
    "path0=",
    "path1=",
    "path2=",
    "path3=",
    "path4=",
    "path5=",
    "path6=",
    "path7=",
    "[history_path_text0]",
    "path0=/w",
    "path1=",
    "path2=",
    "path3=",
    "path4=",
    "[history_path_text1]",
    "path0=",
    "path1=",
    "path2=",
    "path3=",
    "path4=",
    "[option]",
    "date_time0=False",
    "date_time1=True",
    "date_format=3",
    "time_format=1",
    "kugiri_YMD=1",
    "kugiri_HMS=0",
    "kugiri_dt=0",
    "kugiri=1",
    "window_open=1",
    "auto_exit=1",
    "[history_label0]",
    "label0=",
    "label1=",
    "label2=",
    "label3=",
    "label4=",
    "label5=",
    "label6=",
    "label7=",
    "[history_label1]",
    "label0=",
    "label1=",
    "label2=",
    "label3=",
    "label4=",
    "label5=",
    "label6=",
    "label7=",
};

class SettingsInAnyLanguageTest : public SettingsFixture {};

// The file holds the choices, never their captions: run in Japanese and in English
// (tests/CMakeLists.txt), each run must write this very file.
TEST_F(SettingsInAnyLanguageTest, TheFileIsTheSameInEveryLanguage) {
    {
        auto run = start();
        FrmMain& form = run->form;
        form.cmbPath(0).setText("/w");
        // Validating while the first mode is selected puts "/w" into that mode's recent list, so
        // it appears under both history_path_list0 and history_path_text0. After the switch of
        // mode below it would belong to the other one.
        form.cmbPath(0).raiseValidate();
        form.cmbDateFormat.setListIndex(3);
        form.cmbSetDate.setListIndex(4);
        // The day choice and this number have no key in the file, nor has the automatic numbering.
        // The label typed below leaves the label history empty as well.
        form.txtDate.setText("2");
        form.chkKugiriYMD.setValue(1);
        form.cmbKugiri.setListIndex(1);
        form.chkAutoNum.setValue(1);
        form.cmbLabel.setText("memo");
        form.OptDateTime(1).setValue(true);
        form.cmbTimeFormat.setListIndex(1);
        // Quitting is what writes the file.
        form.cmdCancel.raiseClick();
    }
    std::string expected;
    for (const char* line : kSaved) {
        expected += std::string(line) + "\r\n";
    }
    EXPECT_EQ(readIni(), expected);
}

}  // namespace
}  // namespace tarvoline::test
