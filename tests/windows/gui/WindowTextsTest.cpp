#include <gmock/gmock.h>

#include <fstream>

#include "services/Catalogue.h"
#include "ui/picker/FrmDirSearch.h"
#include "windows/gui/ShownTexts.h"
#include "windows/gui/WindowFixture.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

// Run where Wine speaks English (tests/CMakeLists.txt). The settings file holds paths and a
// label of the user's, none of them Japanese, so that every Japanese text found is the
// program's own.
class WindowTexts : public WindowFixture {
  protected:
    void storeSettings() {
        std::ofstream file(Utf8Path(folder + "\\Tarvoline.ini"), std::ios::binary);
        for (const char* mode : {"0", "1"}) {
            file << "[history_path_list" << mode << "]\r\npath0=" << base()
                 << "\r\npath1=" << folder << "\\\r\n[history_path_text" << mode
                 << "]\r\npath0=" << base() << "\r\n[history_label" << mode
                 << "]\r\nlabel0=Quote\r\n";
        }
        ASSERT_TRUE(file.good());
    }

    // Walks the picker once it stands, then closes it with Esc.
    static void CALLBACK WalkPicker(HWND, UINT, UINT_PTR timer, DWORD) {
        const HWND picker = FormWindow::Topmost();
        if (picker == nullptr || picker == FormWindow::WindowOf(*walking_->form)) {
            return;
        }
        ::KillTimer(nullptr, timer);
        walking_->pickerTexts = ShownTexts(picker);
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    }

    std::vector<std::string> pickerTexts;
    static WindowTexts* walking_;
};

WindowTexts* WindowTexts::walking_ = nullptr;

TEST_F(WindowTexts, NoControlOfEitherWindowHoldsJapaneseInEnglish) {
    ASSERT_EQ(CatalogueLanguage(), "en");
    temp.make("base/2004");
    storeSettings();
    start();
    ASSERT_EQ(form->cmbPath(0).text(), base()) << "the stored settings were read";
    const std::vector<std::string> mainTexts = ShownTexts(FormWindow::WindowOf(*form));
    EXPECT_GT(mainTexts.size(), 40u);
    EXPECT_THAT(JapaneseTexts(mainTexts), ::testing::IsEmpty());

    walking_ = this;
    ::SetTimer(nullptr, 0, 50, WalkPicker);
    click(form->cmdDirSearch(0));
    walking_ = nullptr;
    EXPECT_THAT(pickerTexts, ::testing::Contains(::testing::EndsWith(": 2004")))
        << "the folder list was walked";
    EXPECT_THAT(pickerTexts, ::testing::Contains(::testing::HasSubstr(folder + "\\base")))
        << "the address was walked";
    EXPECT_THAT(JapaneseTexts(pickerTexts), ::testing::IsEmpty());
}

// The boxes' buttons are the system's own, English where Wine speaks English; their texts and
// titles are ours.
TEST_F(WindowTexts, TheBoxesOfEitherWindowHoldNoJapaneseInEnglish) {
    ASSERT_EQ(CatalogueLanguage(), "en");
    storeSettings();
    start();
    answerBoxes({IDCANCEL});
    click(form->cmdExec);
    EXPECT_TRUE(foldersIn(base()).empty()) << "the confirmation was cancelled";

    FrmDirSearch picker("", pickerServices());
    const FormWindow shown(picker, FormWindow::WindowOf(*form));
    answerBoxes({IDOK});
    ::SetFocus(::FindWindowExW(shown.childOf(picker.cmbPath), nullptr, L"EDIT", nullptr));
    ::SendMessageW(::GetFocus(), EM_SETSEL, 0, -1);
    type(base() + "missing");
    const HWND move = shown.childOf(picker.cmdMoveDir);
    ::PostMessageW(move, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(move, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    pump();

    ASSERT_EQ(boxTexts.size(), 2u);
    EXPECT_THAT(JapaneseTexts(boxTexts), ::testing::IsEmpty());
    ASSERT_EQ(boxFrames.size(), 2u);
    for (const std::vector<std::string>& frame : boxFrames) {
        EXPECT_EQ(frame.size(), 3u) << "a title, OK and Cancel";
        EXPECT_THAT(JapaneseTexts(frame), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace tarvoline::test
