#include "support/SettingsFixture.h"

namespace tarvoline::test {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;

class SettingsLifecycleTest : public SettingsFixture {};

TEST_F(SettingsLifecycleTest, FirstStartWithoutAFileThenQuitWritesEverySectionInOrder) {
    auto run = start();
    FrmMain& form = run->form;
    EXPECT_TRUE(form.OptDateTime(0).value());
    EXPECT_TRUE(form.optDir(0).value());
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(form.cmbPath(row).text(), "");
        EXPECT_EQ(run->form.tables().historyPathText(1, row), "");
    }
    EXPECT_THAT(form.lstPath(0).items(), Each(""));
    EXPECT_EQ(form.lstPath(1).count(), 8);
    EXPECT_EQ(form.cmbDateFormat.listIndex(), 0);
    EXPECT_EQ(form.cmbTimeFormat.listIndex(), 0);
    EXPECT_EQ(form.cmbKugiri.listIndex(), 0);
    EXPECT_EQ(form.chkKugiriYMD.value() + form.chkKugiriHMS.value() + form.chkKugiriDT.value(), 0);
    EXPECT_EQ(form.chkWindowOpen.value(), 1);
    EXPECT_EQ(form.chkAutoExit.value(), 1);
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    form.cmdCancel.raiseClick();

    EXPECT_EQ(run->programEnd.ends, 1);
    const std::string ini = readIni();
    EXPECT_THAT(ini, HasSubstr("[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n"));
    std::size_t at = 0;
    for (const char* section :
         {"[history_path0]", "[history_path1]", "[history_path_list0]", "[history_path_list1]",
          "[history_path_text0]", "[history_path_text1]", "[option]"}) {
        const std::size_t found = ini.find(section);
        ASSERT_NE(found, std::string::npos) << section;
        EXPECT_GE(found, at) << section;
        at = found;
    }
    EXPECT_THAT(ini, HasSubstr("date_time0=True\r\ndate_time1=False\r\ndate_format=0\r\n"
                               "time_format=0\r\nkugiri_YMD=0\r\nkugiri_HMS=0\r\nkugiri_dt=0\r\n"
                               "kugiri=0\r\nwindow_open=1\r\nauto_exit=1\r\n"));
}

TEST_F(SettingsLifecycleTest, StoredValuesAreReadAsWritten) {
    writeIni(
        "[history_path0]\r\nOptDir0=False\r\nOptDir1= True \r\n"
        "[history_path1]\r\nOptDir0=TrueTrue\r\nOptDir1=False\r\n"
        "[history_path_list0]\r\npath0=/recent/a\r\npath7=/recent/h\r\n"
        "[history_path_text0]\r\npath0=\"  /rows/zero  \"\r\npath1=/rows/" +
        std::string(300, 'x') +
        "\r\n"
        "[option]\r\ndate_format=4\r\ntime_format=1\r\nkugiri=1\r\nwindow_open=-1\r\n"
        "auto_exit=0\r\nkugiri_YMD=1\r\n");
    auto run = start();
    const HistoryTables& tables = run->form.tables();
    EXPECT_EQ(tables.historyOptDir(0, 0), "False");
    EXPECT_EQ(tables.historyOptDir(0, 1), "True");
    EXPECT_EQ(tables.historyOptDir(1, 0), "TrueT");
    EXPECT_EQ(run->form.lstPath(0).item(0), "/recent/a");
    EXPECT_EQ(run->form.lstPath(0).item(7), "/recent/h");
    EXPECT_EQ(tables.historyPathText(0, 0), "  /rows/zero  ") << "kept as read";
    EXPECT_EQ(tables.historyPathText(0, 1), "/rows/" + std::string(300, 'x')) << "not cut";
    EXPECT_EQ(run->form.cmbPath(0).text(), "/rows/zero");
    EXPECT_TRUE(run->form.optDir(1).value());
    EXPECT_EQ(run->form.cmbDateFormat.listIndex(), 4);
    EXPECT_EQ(run->form.cmbTimeFormat.listIndex(), 1);
    EXPECT_EQ(run->form.cmbKugiri.listIndex(), 1);
    EXPECT_TRUE(run->form.cmbKugiri.enabled());
    EXPECT_EQ(run->form.chkWindowOpen.value(), 1) << "-1 reads like a missing key";
    EXPECT_EQ(run->form.chkAutoExit.value(), 0);
}

TEST_F(SettingsLifecycleTest, OddStoredValuesCountAsMissing) {
    writeIni(
        "[option]\r\ndate_format=9\r\ntime_format=-3\r\nkugiri=2\r\nkugiri_YMD=5\r\n"
        "window_open=7\r\ndate_time0=maybe\r\n");
    auto run = start();
    EXPECT_EQ(run->form.cmbDateFormat.listIndex(), 0);
    EXPECT_EQ(run->form.cmbTimeFormat.listIndex(), 0);
    EXPECT_EQ(run->form.cmbKugiri.listIndex(), 0);
    EXPECT_EQ(run->form.chkKugiriYMD.value(), 0);
    EXPECT_EQ(run->form.chkWindowOpen.value(), 1);
    EXPECT_TRUE(run->form.OptDateTime(0).value());
}

TEST_F(SettingsLifecycleTest, NeitherModeSelectedCountsAsDateOnly) {
    writeIni("[option]\r\ndate_time0=False\r\n");
    auto run = start();
    EXPECT_FALSE(run->form.OptDateTime(0).value());
    EXPECT_FALSE(run->form.OptDateTime(1).value());
    EXPECT_FALSE(run->form.cmbTimeFormat.enabled());
    EXPECT_TRUE(run->form.cmbSetDate.enabled());
}

TEST_F(SettingsLifecycleTest, StoredDateTimeSeparatorStandsAfterTheAutomaticTick) {
    writeIni("[option]\r\ndate_time0=False\r\ndate_time1=True\r\nkugiri_HMS=1\r\nkugiri_dt=0\r\n");
    auto run = start();
    EXPECT_EQ(run->form.chkKugiriHMS.value(), 1);
    EXPECT_EQ(run->form.chkKugiriDT.value(), 0);
}

TEST_F(SettingsLifecycleTest, StoredDateTimeModeComesBackWithItsRowsAndTheOtherModeWaits) {
    writeIni(
        "[history_path0]\r\nOptDir0=False\r\nOptDir1=True\r\n"
        "[history_path1]\r\nOptDir0=True\r\nOptDir1=False\r\n"
        "[history_path_text0]\r\npath0=/date/only\r\n"
        "[history_path_text1]\r\npath2=/with/time\r\n"
        "[option]\r\ndate_time0=False\r\ndate_time1=True\r\n");
    auto run = start();
    FrmMain& form = run->form;
    EXPECT_TRUE(form.OptDateTime(1).value());
    EXPECT_EQ(form.cmbPath(0).text(), "");
    EXPECT_EQ(form.cmbPath(2).text(), "/with/time");
    EXPECT_TRUE(form.optDir(0).value());
    EXPECT_TRUE(form.cmbTimeFormat.enabled());
    EXPECT_FALSE(form.cmbSetDate.enabled());
    EXPECT_EQ(run->form.tables().historyPathText(0, 0), "/date/only");

    form.OptDateTime(0).setValue(true);
    EXPECT_EQ(form.cmbPath(0).text(), "/date/only");
    EXPECT_TRUE(form.optDir(1).value());
}

TEST_F(SettingsLifecycleTest, QuitWithoutSwitchingWritesTheOtherModeBackAsRead) {
    writeIni(
        "[history_path1]\r\nOptDir0=False\r\nOptDir1=True\r\n"
        "[history_path_text1]\r\npath3=  /kept  \r\n");
    auto run = start();
    run->form.cmbPath(0).setText(" /typed  ");
    run->form.raiseUnload();
    const std::string ini = readIni();
    EXPECT_THAT(ini, HasSubstr("[history_path1]\r\nOptDir0=False\r\nOptDir1=True\r\n"));
    EXPECT_THAT(ini, HasSubstr("[history_path_text0]\r\npath0=/typed\r\n"));
    // The hand-made spacing before the value stays; the value reads back the same.
    EXPECT_THAT(ini, HasSubstr("path3=  /kept\r\n"));
}

TEST_F(SettingsLifecycleTest, RecentPathsAreSavedWithoutTheSpacesAroundThem) {
    auto run = start();
    run->form.lstPath(0).setItem(0, "  /recent  ");
    run->form.lstPath(1).setItem(7, " /other mode ");
    run->form.raiseUnload();
    const std::string ini = readIni();
    EXPECT_THAT(ini, HasSubstr("[history_path_list0]\r\npath0=/recent\r\n"));
    EXPECT_THAT(ini, HasSubstr("path7=/other mode\r\n[history_path_text0]"));
}

TEST_F(SettingsLifecycleTest, EverythingComesBackOnTheNextStart) {
    {
        auto first = start();
        FrmMain& form = first->form;
        form.cmbPath(1).setText("/first/mode");
        form.cmbPath(1).raiseValidate();
        form.OptDateTime(1).setValue(true);
        form.cmbPath(4).setText("/second/mode");
        form.optDir(1).setValue(true);
        form.chkKugiriHMS.setValue(1);
        form.cmbTimeFormat.setListIndex(1);
        form.chkWindowOpen.setValue(0);
        form.raiseUnload();
    }
    auto second = start();
    FrmMain& form = second->form;
    EXPECT_TRUE(form.OptDateTime(1).value());
    EXPECT_EQ(form.cmbPath(4).text(), "/second/mode");
    EXPECT_TRUE(form.optDir(1).value());
    EXPECT_EQ(form.chkKugiriHMS.value(), 1);
    EXPECT_EQ(form.chkKugiriDT.value(), 1);
    EXPECT_EQ(form.cmbTimeFormat.listIndex(), 1);
    EXPECT_EQ(form.chkWindowOpen.value(), 0);
    EXPECT_EQ(form.lstPath(0).item(0), "/first/mode");
    form.OptDateTime(0).setValue(true);
    EXPECT_EQ(form.cmbPath(1).text(), "/first/mode");
    EXPECT_TRUE(form.optDir(0).value());
}

TEST_F(SettingsLifecycleTest, ALongPathComesBackWholeOnTheNextStart) {
    // Cut to 254 bytes, this would name the folder ".../reports" instead.
    const std::string path = "/" + std::string(250, 'd') + "/reports-final";
    {
        auto first = start();
        first->form.cmbPath(0).setText(path);
        first->form.cmbPath(0).raiseValidate();
        first->form.raiseUnload();
    }
    auto second = start();
    EXPECT_EQ(second->form.cmbPath(0).text(), path);
    EXPECT_EQ(second->form.lstPath(0).item(0), path);
}

TEST_F(SettingsLifecycleTest, QuitCloseAndAutomaticEndSaveOnce) {
    auto run = start();
    run->form.cmdCancel.raiseClick();
    const std::string saved = readIni();
    writeIni("changed by hand after the save");
    run->form.raiseUnload();
    EXPECT_EQ(run->programEnd.ends, 1);
    EXPECT_EQ(readIni(), "changed by hand after the save");
    EXPECT_FALSE(saved.empty());
}

TEST_F(SettingsLifecycleTest, HandEditedLinesSurviveTheSave) {
    writeIni("; my notes\r\n[mine]\r\nkeep=this\r\n\r\n[option]\r\nunknown=1\r\nkugiri=1\r\n");
    auto run = start();
    run->form.cmdCancel.raiseClick();
    const std::string ini = readIni();
    EXPECT_EQ(
        ini.rfind("; my notes\r\n[mine]\r\nkeep=this\r\n\r\n[option]\r\nunknown=1\r\nkugiri=1\r\n",
                  0),
        0u);
}

TEST_F(SettingsLifecycleTest, InstalledCopyKeepsItsSettingsInTheUserFolder) {
    location.programWritable = false;
    {
        auto run = start();
        run->form.chkAutoExit.setValue(0);
        run->form.cmdCancel.raiseClick();
    }
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
    EXPECT_TRUE(std::filesystem::exists(location.user_ + "/Tarvoline.ini"));
    EXPECT_EQ(start()->form.chkAutoExit.value(), 0);

    writeIni("[option]\r\nauto_exit=1\r\n");
    EXPECT_EQ(start()->form.chkAutoExit.value(), 1) << "a file beside the program wins";
}

// The program's folder takes new files here, as it does under Wine or for one elevated start:
// being installed alone keeps the settings in the user's folder.
TEST_F(SettingsLifecycleTest, InstalledCopyStartsOnceFromAFileBesideItAndNeverWritesIt) {
    location.installed = true;
    const std::string beside = "[option]\r\nauto_exit=0\r\nkugiri=1\r\n";
    writeIni(beside);
    {
        auto run = start();
        EXPECT_EQ(run->form.chkAutoExit.value(), 0);
        EXPECT_EQ(run->form.cmbKugiri.listIndex(), 1);
        run->form.cmbKugiri.setListIndex(0);
        run->form.cmdCancel.raiseClick();
    }
    EXPECT_EQ(readIni(), beside) << "never written";
    const std::string user = location.user_ + "/Tarvoline.ini";
    ASSERT_TRUE(std::filesystem::exists(user));
    auto next = start();
    EXPECT_EQ(next->form.cmbKugiri.listIndex(), 0) << "the user's own file now";
    EXPECT_EQ(next->form.chkAutoExit.value(), 0) << "the starting point was carried over";
}

TEST_F(SettingsLifecycleTest, MachineDefaultsStartAUserWithoutAFileAndAreNeverWritten) {
    const std::filesystem::path shared = temp.path() / "machine";
    const std::filesystem::path second = temp.path() / "second";
    std::filesystem::create_directories(shared);
    std::filesystem::create_directories(second);
    location.defaults = {(temp.path() / "missing").string(), shared.string(), second.string()};
    const std::string defaults =
        "[history_path_text0]\r\npath0=/office/share\r\n"
        "[option]\r\nwindow_open=0\r\n";
    std::ofstream(shared / "Tarvoline.ini", std::ios::binary) << defaults;
    std::ofstream(second / "Tarvoline.ini", std::ios::binary) << "[option]\r\nkugiri=1\r\n";

    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "installed copy" : "portable copy");
        location.installed = installed;
        const std::string own =
            installed ? location.user_ + kPathSeparator + "Tarvoline.ini" : iniPath();
        std::filesystem::remove(iniPath());
        std::filesystem::remove(location.user_ + kPathSeparator + "Tarvoline.ini");
        {
            auto run = start();
            EXPECT_EQ(run->form.cmbPath(0).text(), "/office/share");
            EXPECT_EQ(run->form.chkWindowOpen.value(), 0);
            EXPECT_EQ(run->form.cmbKugiri.listIndex(), 0) << "only the first file found counts";
            run->form.chkWindowOpen.setValue(1);
            run->form.cmdCancel.raiseClick();
        }
        std::ifstream in(shared / "Tarvoline.ini", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), defaults);
        ASSERT_TRUE(std::filesystem::exists(own));
        EXPECT_EQ(start()->form.chkWindowOpen.value(), 1) << "the user's own file wins";
    }
}

TEST_F(SettingsLifecycleTest, SaveFailingAtAnyStepKeepsTheOldFileAndStillEnds) {
    const std::string old = "; hand-made\r\n[option]\r\nkugiri=1\r\n";
    std::string saved;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("failing at write step " + std::to_string(step));
        writeIni(old);
        auto run = start();
        run->form.chkKugiriYMD.setValue(1);
        run->fileCalls.failAt = static_cast<int>(run->fileCalls.steps.size()) + step;
        run->form.cmdCancel.raiseClick();
        EXPECT_EQ(run->programEnd.ends, 1);
        const bool failed = run->fileCalls.failAt <= static_cast<int>(run->fileCalls.steps.size());
        if (!failed) {
            EXPECT_THAT(readIni(), HasSubstr("kugiri_YMD=1\r\n"));
            EXPECT_GT(step, 4) << "open, write, sync and rename are all checked";
            break;
        }
        EXPECT_EQ(readIni(), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(location.program_),
                                std::filesystem::directory_iterator()),
                  1)
            << "no temporary file left behind";
    }
}

TEST_F(SettingsLifecycleTest, IniPathAtTheRootHasOneSeparator) {
    struct RootLocation final : SettingsLocation {
        std::string programFolder() const override { return kRootFolder; }
        bool fileExists(const std::string&) const override { return true; }
        bool folderTakesNewFiles(const std::string&) const override { return true; }
        bool isInstalledCopy(const std::string&) const override { return false; }
        std::vector<std::string> machineDefaultsFolders() const override { return {}; }
        std::string userSettingsFolder() const override { return "/unused"; }
        bool makeFolders(const std::string&) const override { return true; }
    } root;
    SystemFileCalls calls;
    SystemTextFileStore store(calls);
    PrivateProfile profile(store);
    EXPECT_EQ(EditIni(profile, root).GetIniPath("Tarvoline.ini"),
              std::string(kRootFolder) + "Tarvoline.ini");
    EXPECT_EQ(EditIni(profile, location).GetIniPath("Tarvoline.ini"), iniPath());
}

TEST_F(SettingsLifecycleTest, ClearingTheHistoryAsksFirstAndTouchesOnlyTheCurrentMode) {
    writeIni(
        "[history_path_list0]\r\npath0=/zero\r\n[history_path_list1]\r\npath0=/one\r\n"
        "[history_path_text0]\r\npath0=/row\r\n[history_path_text1]\r\npath0=/other\r\n"
        "[history_path0]\r\nOptDir0=False\r\nOptDir1=True\r\n");
    const std::string before = readIni();
    auto run = start();
    FrmMain& form = run->form;
    form.chkMakeDir(2).setValue(1);

    run->boxes.then(MessageAnswer::No);
    form.cmdHstClear.raiseClick();
    EXPECT_EQ(run->boxes.shown().back().text, "履歴を削除してよろしいですか？");
    EXPECT_EQ(run->boxes.shown().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(run->boxes.shown().back().icon, MessageIcon::Question);
    EXPECT_EQ(form.cmbPath(0).text(), "/row");

    run->boxes.then(MessageAnswer::Yes);
    form.cmdHstClear.raiseClick();
    EXPECT_EQ(form.cmbPath(0).text(), "");
    EXPECT_EQ(form.chkMakeDir(2).value(), 0);
    EXPECT_THAT(form.lstPath(0).items(), Each(""));
    EXPECT_EQ(form.lstPath(1).item(0), "/one");
    EXPECT_TRUE(form.optDir(0).value());
    EXPECT_EQ(run->form.tables().historyPathText(1, 0), "/other");
    EXPECT_EQ(run->form.tables().historyPathText(0, 0), "/row");
    EXPECT_EQ(readIni(), before);
}

TEST_F(SettingsLifecycleTest, ClearingTheHistoryInDateTimeModeClearsThatModesRecentList) {
    writeIni("[history_path_list0]\r\npath0=/zero\r\n[history_path_list1]\r\npath0=/one\r\n");
    auto run = start();
    FrmMain& form = run->form;
    form.OptDateTime(1).setValue(true);

    run->boxes.then(MessageAnswer::Yes);
    form.cmdHstClear.raiseClick();
    EXPECT_THAT(form.lstPath(1).items(), Each(""));
    EXPECT_EQ(form.lstPath(0).item(0), "/zero");
}

TEST_F(SettingsLifecycleTest, CreationRunEndsTheProgramOrBringsTheWindowBack) {
    auto run = start();
    FrmMain& form = run->form;
    form.chkAutoExit.setValue(0);
    form.cmdExec.raiseClick();
    EXPECT_EQ(run->boxes.texts().back(), "フォルダが指定されていません");
    EXPECT_EQ(run->foreground.raises, 1);
    EXPECT_EQ(run->programEnd.ends, 0);

    form.chkAutoExit.setValue(1);
    form.cmbPath(0).setText(temp.path().string());
    run->boxes.then(MessageAnswer::Cancel);
    form.cmdExec.raiseClick();
    EXPECT_EQ(run->programEnd.ends, 1);
    EXPECT_EQ(run->foreground.raises, 1);
    EXPECT_THAT(readIni(), HasSubstr("path0=" + temp.path().string() + "\r\n"));

    form.cmbSetDate.setListIndex(3);
    form.txtDate.setText("");
    form.cmdExec.raiseClick();
    EXPECT_EQ(run->foreground.raises, 1) << "no finishing steps after the day-count message";
}

}  // namespace
}  // namespace tarvoline::test
