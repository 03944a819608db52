#include "support/MainWindowFixture.h"
#include "ui/picker/FrmDirSearch.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

class PathRowsTest : public MainWindowFixture {};

TEST_F(PathRowsTest, EachModeKeepsItsOwnTrimmedRowsAndLocationChoice) {
    form.cmbPath(0).setText("  /date/only  ");
    form.cmbPath(4).setText("/last");
    form.optDir(1).setValue(true);

    form.OptDateTime(1).setValue(true);
    EXPECT_EQ(form.cmbPath(0).text(), "");
    EXPECT_EQ(form.cmbPath(4).text(), "");
    EXPECT_TRUE(form.optDir(1).value()) << "nothing stored for the new mode: left as it was";
    EXPECT_EQ(tables.historyPathText(0, 0), "/date/only");
    EXPECT_EQ(tables.historyOptDir(0, 0), "False");
    EXPECT_EQ(tables.historyOptDir(0, 1), "True");

    form.cmbPath(2).setText("/with/time");
    form.optDir(0).setValue(true);
    form.OptDateTime(0).setValue(true);
    EXPECT_EQ(form.cmbPath(0).text(), "/date/only");
    EXPECT_EQ(form.cmbPath(2).text(), "");
    EXPECT_EQ(form.cmbPath(4).text(), "/last");
    EXPECT_TRUE(form.optDir(1).value());
    EXPECT_EQ(tables.historyPathText(1, 2), "/with/time");
}

TEST_F(PathRowsTest, StoredLocationTextsApplyInOrderAndOddOnesAreIgnored) {
    struct Case {
        const char* option0;
        const char* option1;
        bool selected0;
        bool selected1;
    };
    const Case cases[] = {{"True", "True", false, true},
                          {"False", "False", false, false},
                          {" True ", "False", true, false},
                          {"yes", "", true, false},
                          {"", "", true, false}};
    for (const Case& c : cases) {
        form.OptDateTime(0).setValue(true);
        form.optDir(0).setValue(true);
        tables.historyOptDir(1, 0) = c.option0;
        tables.historyOptDir(1, 1) = c.option1;
        form.OptDateTime(1).setValue(true);
        EXPECT_EQ(form.optDir(0).value(), c.selected0) << c.option0 << "/" << c.option1;
        EXPECT_EQ(form.optDir(1).value(), c.selected1) << c.option0 << "/" << c.option1;
    }
}

TEST_F(PathRowsTest, DropDownOffersTheCurrentModesEightEntriesAndKeepsTheText) {
    form.lstPath(0).setItem(0, "/zero");
    form.lstPath(1).setItem(0, "/one");
    form.lstPath(1).setItem(3, "/one-three");
    form.cmbPath(2).setText("typed");
    form.cmbPath(2).raiseDropDown();
    EXPECT_THAT(form.cmbPath(2).items(), ElementsAre("/zero", "", "", "", "", "", "", ""));
    EXPECT_EQ(form.cmbPath(2).text(), "typed");

    form.OptDateTime(1).setValue(true);
    form.cmbPath(2).setText("again");
    form.cmbPath(2).raiseDropDown();
    EXPECT_THAT(form.cmbPath(2).items(), ElementsAre("/one", "", "", "/one-three", "", "", "", ""));
    EXPECT_EQ(form.cmbPath(2).text(), "again");
    form.cmbPath(2).setListIndex(3);
    EXPECT_EQ(form.cmbPath(2).text(), "/one-three");
    form.cmbPath(2).setListIndex(1);
    EXPECT_EQ(form.cmbPath(2).text(), "");
}

TEST_F(PathRowsTest, FocusSelectsTheSpecifiedPlaceAndLeavingRecordsTheTextAsTyped) {
    form.optDir(1).setValue(true);
    form.cmbPath(1).raiseGotFocus();
    EXPECT_TRUE(form.optDir(0).value());
    EXPECT_FALSE(form.optDir(1).value());

    form.cmbPath(1).setText(" /typed ");
    form.cmbPath(1).raiseValidate();
    form.cmbPath(1).raiseValidate();
    EXPECT_THAT(form.lstPath(0).items(), ElementsAre(" /typed ", "", "", "", "", "", "", ""));
}

// The picker walks the folder tree from "/", as on Linux.
#ifndef _WIN32
TEST_F(PathRowsTest, BrowseButtonFillsItsRowAndTheRecentListFromThePicker) {
    const auto picked = temp.path() / "work" / "案件";
    std::filesystem::create_directories(picked);
    form.cmbPath(3).setText((temp.path() / "work").string());
    run.dialogs.session = [](Form& dialog) {
        auto& picker = dynamic_cast<FrmDirSearch&>(dialog);
        const auto& entries = picker.Dir1.entries();
        for (int at = picker.Dir1.current() + 1; at < static_cast<int>(entries.size()); ++at) {
            if (entries[static_cast<std::size_t>(at)].name == "案件") {
                picker.Dir1.open(at);
                break;
            }
        }
        picker.cmdOpen.raiseClick();
    };
    form.cmdDirSearch(3).raiseClick();
    EXPECT_EQ(form.cmdIdx, 3);
    EXPECT_EQ(run.dialogs.shown, 1);
    EXPECT_EQ(form.cmbPath(3).text(), picked.string() + "/");
    EXPECT_EQ(form.lstPath(0).item(0), picked.string() + "/");
}
#endif

}  // namespace
}  // namespace tarvoline::test
