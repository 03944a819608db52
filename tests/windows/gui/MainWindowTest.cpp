#include <gmock/gmock.h>

#include "engine/Messages.h"
#include "toolkit/win32/MessageLoop.h"
#include "toolkit/win32/WideText.h"
#include "ui/form/AccessibleNames.h"
#include "windows/gui/CaptionFit.h"
#include "windows/gui/ShownControls.h"
#include "windows/gui/WindowFixture.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {
namespace {

using ::testing::ElementsAre;

std::string FaceOf(HWND child) {
    return Narrow(FontOf(child).lfFaceName);
}

// What the preview line names: the text after its label.
std::string PreviewName(const std::string& preview) {
    const std::string label = "フォルダ名：";
    return preview.substr(preview.find(label) + label.size());
}

class MainWindow : public WindowFixture {};

TEST_F(MainWindow, StartsWithEveryControlInItsPlaceCaptionAndFont) {
    start();
    const HWND main = FormWindow::WindowOf(*form);
    EXPECT_EQ(TextOf(main), "Tarvoline");
    RECT client{};
    ::GetClientRect(main, &client);
    EXPECT_EQ(client.right, Pixels(form->clientWidth()));
    EXPECT_EQ(client.bottom, Pixels(form->clientHeight()));
    for (const Control* control : form->controls()) {
        const HWND child = hwnd(*control);
        ASSERT_NE(child, nullptr) << control->objectName();
        const RECT expected = ExpectedPlace(*control);
        const RECT shown = ShownPlace(child);
        EXPECT_EQ((std::array{shown.left, shown.top, shown.right, shown.bottom}),
                  (std::array{expected.left, expected.top, expected.right, expected.bottom}))
            << control->objectName();
        EXPECT_EQ(::IsWindowVisible(child) != 0, control->visible()) << control->objectName();
        EXPECT_EQ(::IsWindowEnabled(child) != 0, control->enabled()) << control->objectName();
        const std::string family =
            control->font().family.empty() ? "ＭＳ Ｐゴシック" : control->font().family;
        EXPECT_EQ(FaceOf(child), family) << control->objectName();
        if (control->kind() != ControlKind::ComboBox && control->kind() != ControlKind::TextBox &&
            control->kind() != ControlKind::ListBox) {
            EXPECT_EQ(TextOf(child), control->caption()) << control->objectName();
        }
    }
    EXPECT_EQ(::SendMessageW(hwnd(form->OptDateTime(0)), BM_GETCHECK, 0, 0),
              form->OptDateTime(0).value() ? BST_CHECKED : BST_UNCHECKED);
    EXPECT_EQ(focus(), hwnd(*form->focused()));
    EXPECT_THAT(CaptionsWiderThanTheirControls(main), ::testing::IsEmpty());
}

// Windows names a button by its caption and a field by the label right above it in the z-order
// (Wine reads that label for an edit control only, so the order itself is checked); the names
// it cannot find that way (a path row, a repeated caption and its row) are annotations, which
// Wine does not offer: ScreenReaderAnnotationsTest gives the window a recording service.
TEST_F(MainWindow, ScreenReadersAnnounceEveryCaptionAndEveryFieldByItsLabel) {
    start();
    const AccessibleNames naming(*form);
    for (const auto& [field, label] : naming.buddies) {
        EXPECT_EQ(::GetWindow(hwnd(*field), GW_HWNDPREV), hwnd(*label)) << field->objectName();
        if (field->kind() == ControlKind::TextBox) {
            EXPECT_EQ(AccessibleName(hwnd(*field)), naming.nameOf(*field)) << field->objectName();
        }
    }
    EXPECT_GE(naming.buddies.size(), 3u) << "the date format, date choice and separator";
    for (const Control* control : form->controls()) {
        const HWND child = hwnd(*control);
        const std::string name = naming.nameOf(*control);
        const bool showsCaption = control->kind() == ControlKind::Button ||
                                  control->kind() == ControlKind::CheckBox ||
                                  control->kind() == ControlKind::OptionButton;
        if (::IsWindowVisible(child) && showsCaption &&
            name == WithoutAccessKeys(control->caption())) {
            EXPECT_EQ(AccessibleName(child), name) << control->objectName();
        }
    }
}

TEST_F(MainWindow, MakesOneFolderInARowAndEnds) {
    start();
    click(form->cmbPath(0));
    type(base());
    EXPECT_EQ(form->cmbPath(0).text(), base());
    const std::string name = PreviewName(TextOf(hwnd(form->lblPreview)));
    answerBoxes({IDOK});
    click(form->cmdExec);
    EXPECT_THAT(boxTexts, ElementsAre(SingleConfirmationMessage(base() + name).text));
    EXPECT_THAT(foldersIn(base()), ElementsAre(name));
    EXPECT_THAT(fileManager.opened, ElementsAre(base() + name));
    EXPECT_TRUE(MessageLoopsEnded());
    EXPECT_FALSE(::IsWindowVisible(FormWindow::WindowOf(*form)));
}

// A row Windows refuses as a name takes the error path with the system's reason: the later row
// is not handled and the run does not finish (the window stays).
TEST_F(MainWindow, ARowWindowsRefusesEndsTheRunOnItsErrorPath) {
    start();
    click(form->cmbPath(0));
    type(base() + "a|b");
    click(form->cmbPath(1));
    type(base());
    answerBoxes({IDOK});
    click(form->cmdExec);
    ASSERT_EQ(boxTexts.size(), 1u);
    const std::string failed = "フォルダを正常に作成できませんでした\r\n'" + base() + "a|b\\'\r\n";
    EXPECT_EQ(boxTexts[0].rfind(failed, 0), 0u) << boxTexts[0];
    EXPECT_GT(boxTexts[0].size(), failed.size()) << "the system's reason follows";
    EXPECT_TRUE(foldersIn(base()).empty());
    EXPECT_TRUE(fileManager.opened.empty());
    EXPECT_FALSE(MessageLoopsEnded());
    EXPECT_TRUE(::IsWindowVisible(FormWindow::WindowOf(*form)));
}

class NumberedRun : public WindowFixture {
  protected:
    // A run 001 to 003 in row 0, where 002 is there already; the answer to that box is given.
    void run(int answerToAlreadyThere) {
        start();
        name = PreviewName(TextOf(hwnd(form->lblPreview)));
        temp.make("base/" + name + "002");
        click(form->cmbPath(0));
        type(base());
        click(form->chkAutoNum);
        click(form->txtAutoNum(1));
        type("x3");
        EXPECT_EQ(TextOf(hwnd(form->txtAutoNum(1))), "3") << "the number field takes digits";
        answerBoxes({IDOK, answerToAlreadyThere});
        click(form->cmdExec);
        EXPECT_THAT(boxTexts, ElementsAre(NumberedConfirmationMessage(base() + name).text,
                                          NumberAlreadyThereMessage(base() + name + "002").text));
    }
    std::string name;
};

TEST_F(NumberedRun, OkAfterANameAlreadyThereGoesOn) {
    run(IDOK);
    EXPECT_THAT(foldersIn(base()), ElementsAre(name + "001", name + "002", name + "003"));
}

TEST_F(NumberedRun, CancelAfterANameAlreadyThereStops) {
    run(IDCANCEL);
    EXPECT_THAT(foldersIn(base()), ElementsAre(name + "001", name + "002"));
    EXPECT_TRUE(MessageLoopsEnded()) << "the automatic end does not depend on the run's result";
}

// Opening a path row's list fills it with the recent paths, and the text and the caret stay
// where the user had them.
TEST_F(MainWindow, APathRowsListOpensWithTheRecentPathsKeepingTextAndCaret) {
    start();
    click(form->cmbPath(0));
    type("C:\\old\\");
    click(form->cmbPath(1));
    type("D:\\new");
    const HWND row = hwnd(form->cmbPath(1));
    ::SendMessageW(row, CB_SETEDITSEL, 0, MAKELPARAM(2, 2));
    ::SendMessageW(row, CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    const HWND edit = ::FindWindowExW(row, nullptr, L"EDIT", nullptr);
    EXPECT_EQ(TextOf(edit), "D:\\new");
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(row, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
    ASSERT_EQ(::SendMessageW(row, CB_GETCOUNT, 0, 0), FrmMain::kRecentCount);
    wchar_t first[MAX_PATH] = {};
    ::SendMessageW(row, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
    EXPECT_EQ(Narrow(first), "C:\\old\\");
    ::SendMessageW(row, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(MainWindow, TabMovesInTheModelsOrderAndArrowsSelectWithinAPair) {
    start();
    click(form->OptDateTime(0));
    press(VK_RIGHT);
    EXPECT_TRUE(form->OptDateTime(1).value());
    EXPECT_FALSE(form->OptDateTime(0).value());
    EXPECT_EQ(focus(), hwnd(form->OptDateTime(1)));
    EXPECT_EQ(form->focused(), &form->OptDateTime(1));
    press(VK_TAB);
    ASSERT_NE(form->focused(), nullptr);
    EXPECT_GT(form->focused()->tabIndex(), form->OptDateTime(1).tabIndex())
        << "a pair is one Tab stop";
    EXPECT_EQ(focus(), hwnd(*form->focused()));
}

}  // namespace
}  // namespace tarvoline::test
