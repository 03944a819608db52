#include <gmock/gmock.h>

#include <deque>
#include <functional>

#include "toolkit/win32/WideText.h"
#include "ui/picker/FrmDirSearch.h"
#include "windows/gui/CaptionFit.h"
#include "windows/gui/ShownControls.h"
#include "windows/gui/WindowFixture.h"

namespace tarvoline::test {
namespace {

// The folder picker's child windows, found as a user sees them: by kind and caption.
struct PickerWindows {
    HWND dialog = nullptr;
    HWND address = nullptr;
    HWND folders = nullptr;
    HWND drives = nullptr;
    HWND open = nullptr;
};

PickerWindows FindPicker() {
    PickerWindows found;
    found.dialog = FormWindow::Topmost();
    ::EnumChildWindows(
        found.dialog,
        [](HWND child, LPARAM into) -> BOOL {
            auto& windows = *reinterpret_cast<PickerWindows*>(into);
            wchar_t kind[32] = {};
            ::GetClassNameW(child, kind, 32);
            const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
            const std::wstring name(kind);
            if (name == L"ComboBox" || name == L"COMBOBOX") {
                ((style & 3) == CBS_DROPDOWN ? windows.address : windows.drives) = child;
            } else if (name == L"ListBox" || name == L"LISTBOX") {
                windows.folders = child;
            } else if ((name == L"Button" || name == L"BUTTON") &&
                       WindowFixture::TextOf(child) == "開く(&O)") {
                windows.open = child;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

int LineNamed(HWND list, const std::string& name) {
    const auto count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int line = 0; line < count; ++line) {
        wchar_t text[MAX_PATH] = {};
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
        if (Narrow(text) == name) {
            return line;
        }
    }
    return -1;
}

// Steps a user takes in the picker while it is open, one every 50 ms.
std::deque<std::function<void(const PickerWindows&)>> steps;

void CALLBACK NextStep(HWND, UINT, UINT_PTR timer, DWORD) {
    if (FormWindow::Topmost() == nullptr || steps.empty()) {
        ::KillTimer(nullptr, timer);
        return;
    }
    const auto step = steps.front();
    steps.pop_front();
    step(FindPicker());
}

class PickerWindow : public WindowFixture {};

TEST_F(PickerWindow, StandsWithEveryControlInItsPlaceAndEveryCaptionFits) {
    start();
    FrmDirSearch picker("", pickerServices());
    const FormWindow shown(picker, FormWindow::WindowOf(*form));
    RECT client{};
    ::GetClientRect(shown.window(), &client);
    EXPECT_EQ(client.right, Pixels(picker.clientWidth()));
    EXPECT_EQ(client.bottom, Pixels(picker.clientHeight()));
    for (const Control* control : picker.controls()) {
        const RECT expected = ExpectedPlace(*control);
        const RECT place = ShownPlace(shown.childOf(*control));
        EXPECT_EQ((std::array{place.left, place.top, place.right, place.bottom}),
                  (std::array{expected.left, expected.top, expected.right, expected.bottom}))
            << control->objectName();
    }
    EXPECT_THAT(CaptionsWiderThanTheirControls(shown.window()), ::testing::IsEmpty());
}

// A name Windows refuses is an invalid address, with the system's reason; a folder that is not
// there is reported as such. Neither moves the folder list.
TEST_F(PickerWindow, ARefusedNameIsAnInvalidAddressAndAMissingFolderIsNotThere) {
    start();
    FrmDirSearch picker("", pickerServices());
    const FormWindow shown(picker, FormWindow::WindowOf(*form));
    const std::string startFolder = picker.Dir1.path();
    const std::string refused = base() + "a|b";
    const std::string missing = base() + "missing";
    answerBoxes({IDOK, IDOK});
    for (const std::string& address : {refused, missing}) {
        ::SetFocus(::FindWindowExW(shown.childOf(picker.cmbPath), nullptr, L"EDIT", nullptr));
        ::SendMessageW(::GetFocus(), EM_SETSEL, 0, -1);
        type(address);
        const HWND move = shown.childOf(picker.cmdMoveDir);
        ::PostMessageW(move, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::PostMessageW(move, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        pump();
    }
    ASSERT_EQ(boxTexts.size(), 2u);
    const std::string invalid = "指定アドレスが無効です\r\n'" + refused + "\\'\r\n";
    EXPECT_EQ(boxTexts[0].rfind(invalid, 0), 0u) << boxTexts[0];
    EXPECT_GT(boxTexts[0].size(), invalid.size()) << "the system's reason follows";
    EXPECT_EQ(boxTexts[1], "'" + missing + "\\ は存在しません");
    EXPECT_EQ(picker.Dir1.path(), startFolder);
}

TEST_F(PickerWindow, OpenedFromRowThreeWalkedToAFolderFillsTheRowAndTheRecentList) {
    temp.make("base/2004");
    start();
    click(form->cmbPath(3));
    type(folder);
    std::vector<std::string> seen;
    steps = {
        [&seen](const PickerWindows& picker) {
            ASSERT_NE(picker.folders, nullptr);
            // A screen reader names each field after the label right above it: the two labels
            // in a row over the two lists stand each above its own.
            const auto labelAbove = [](HWND field) {
                return TextOf(::GetWindow(field, GW_HWNDPREV));
            };
            EXPECT_EQ(labelAbove(picker.address), "アドレス");
            EXPECT_EQ(labelAbove(picker.drives), "ドライブ");
            EXPECT_EQ(labelAbove(picker.folders), "フォルダ");
            seen.push_back(TextOf(picker.address));
            // A double click on the line of the subfolder "base".
            const int line = LineNamed(picker.folders, "base");
            ASSERT_GE(line, 0);
            RECT item{};
            ::SendMessageW(picker.folders, LB_GETITEMRECT, static_cast<WPARAM>(line),
                           reinterpret_cast<LPARAM>(&item));
            const LPARAM at = MAKELPARAM(item.left + 40, (item.top + item.bottom) / 2);
            ::PostMessageW(picker.folders, WM_LBUTTONDOWN, MK_LBUTTON, at);
            ::PostMessageW(picker.folders, WM_LBUTTONUP, 0, at);
            ::PostMessageW(picker.folders, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            ::PostMessageW(picker.folders, WM_LBUTTONUP, 0, at);
        },
        [&seen](const PickerWindows& picker) {
            seen.push_back(TextOf(picker.address));
            // The Right arrow opens the highlighted line: the first subfolder, "2004".
            ::SetFocus(picker.folders);
            const int line = LineNamed(picker.folders, "2004");
            ::SendMessageW(picker.folders, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
            ::SendMessageW(::GetParent(picker.folders), WM_COMMAND,
                           MAKEWPARAM(::GetDlgCtrlID(picker.folders), LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(picker.folders));
            ::PostMessageW(picker.folders, WM_KEYDOWN, VK_RIGHT, 1);
        },
        [&seen](const PickerWindows& picker) {
            seen.push_back(TextOf(picker.address));
            ::PostMessageW(picker.folders, WM_KEYDOWN, VK_LEFT, 1);
        },
        [](const PickerWindows& picker) {
            ::PostMessageW(picker.open, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            ::PostMessageW(picker.open, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        },
    };
    ::SetTimer(nullptr, 0, 50, NextStep);
    click(form->cmdDirSearch(3));
    EXPECT_THAT(seen, ::testing::ElementsAre(folder, folder + "\\base", folder + "\\base\\2004"));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(form->cmbPath(3).text(), base());
    EXPECT_EQ(TextOf(::FindWindowExW(hwnd(form->cmbPath(3)), nullptr, L"EDIT", nullptr)), base());
    EXPECT_EQ(form->lstPath(0).item(0), base());
    EXPECT_EQ(FormWindow::Topmost(), FormWindow::WindowOf(*form));
    EXPECT_TRUE(::IsWindowEnabled(FormWindow::WindowOf(*form)));
}

}  // namespace
}  // namespace tarvoline::test
