#include <windows.h>

#include "support/SettingsFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The settings file of a Japanese Windows: Shift-JIS bytes on disk, UTF-8 texts in the program.
class Cp932Settings : public SettingsFixture {
  protected:
    void SetUp() override { ASSERT_EQ(::GetACP(), 932u) << "run with LC_ALL=ja_JP.UTF-8"; }
};

TEST_F(Cp932Settings, AShiftJisPathIsReadAsJapaneseAndSavedAsShiftJis) {
    const std::string stored = "C:\\\x83\x66\x81\x5B\x83\x5E\\\x83\x5C\x83\x74\x83\x67\x95\x5C";
    writeIni("[history_path_list0]\r\npath0=" + stored +
             "\r\n[history_path_text0]\r\npath0=" + stored + "\r\n");
    auto run = start();
    EXPECT_EQ(run->form.tables().historyPathText(0, 0), "C:\\データ\\ソフト表");
    EXPECT_EQ(run->form.cmbPath(0).text(), "C:\\データ\\ソフト表");
    EXPECT_EQ(run->form.lstPath(0).item(0), "C:\\データ\\ソフト表");

    run->form.cmbPath(1).setText("D:\\写真\\２０２４");
    run->form.cmdCancel.raiseClick();

    const std::string ini = readIni();
    EXPECT_THAT(ini, HasSubstr("path0=" + stored + "\r\n"));
    EXPECT_THAT(ini, HasSubstr("path1=D:\\\x8E\xCA\x90\x5E\\\x82\x51\x82\x4F\x82\x51\x82\x53\r\n"));
    EXPECT_THAT(ini, Not(HasSubstr("\xE3"))) << "no UTF-8 reaches the file";
}

TEST_F(Cp932Settings, ALongShiftJisPathComesBackWhole) {
    // 602 bytes in the file: far beyond the 254 bytes that once cut such a path.
    std::string bytes = "C:\\";
    std::string expected = "C:\\";
    for (int i = 0; i < 300; ++i) {
        bytes += "\x82\xA0";  // あ
        expected += "あ";
    }
    writeIni("[history_path_text0]\r\npath0=" + bytes + "\r\n");
    auto run = start();
    EXPECT_EQ(run->form.tables().historyPathText(0, 0), expected);
}

}  // namespace
}  // namespace tarvoline::test
