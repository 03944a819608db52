#include "windows/gui/WindowFixture.h"

#include <commctrl.h>
#include <oleacc.h>

#include <filesystem>

#include "toolkit/win32/WideText.h"
#include "windows/support/WindowsTestSupport.h"

namespace tarvoline::test {

namespace {

std::wstring UniqueMutexName() {
    return L"Local\\Tarvoline.GuiTest." + std::to_wstring(::GetCurrentProcessId());
}

}  // namespace

WindowFixture* WindowFixture::answering_ = nullptr;

WindowFixture::WindowFixture()
    : folder(Utf8Text(temp.path())), singleInstance(UniqueMutexName()), settingsLocation(folder) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    temp.make("base");
    form = std::make_unique<FrmMain>(
        FrmMain::Services{{fileSystem, clock, messageBoxes, fileManager, desktopFolder, homeFolder},
                          singleInstance,
                          settings,
                          programEnd,
                          foreground,
                          pickerServices(),
                          dialogs});
}

WindowFixture::~WindowFixture() {
    window.reset();
    answering_ = nullptr;
}

PickerServices WindowFixture::pickerServices() {
    return {fileSystem,   folderLister,  drives,    processFolders,
            messageBoxes, desktopFolder, homeFolder};
}

void WindowFixture::start() {
    ASSERT_TRUE(form->Initialize());
    window = std::make_unique<FormWindow>(*form, nullptr);
    window->show();
    pump();
}

void WindowFixture::pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            continue;
        }
        if (!FormWindow::PreTranslate(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        FormWindow::CheckFocusMoves();
    }
}

void WindowFixture::click(const Control& control) {
    // Into the text of an editable combo box, not onto its button.
    HWND target = hwnd(control);
    if (const HWND edit = ::FindWindowExW(target, nullptr, L"EDIT", nullptr)) {
        target = edit;
    }
    RECT rect{};
    ::GetClientRect(target, &rect);
    const LPARAM at = MAKELPARAM(rect.right / 2, rect.bottom / 2);
    ::PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(target, WM_LBUTTONUP, 0, at);
    pump();
}

void WindowFixture::press(WPARAM key) {
    ::PostMessageW(focus(), WM_KEYDOWN, key, 1);
    ::PostMessageW(focus(), WM_KEYUP, key, 1 | (3u << 30));
    pump();
}

void WindowFixture::type(const std::string& text) {
    for (const wchar_t unit : Wide(text)) {
        ::PostMessageW(focus(), WM_CHAR, unit, 1);
        pump();
    }
}

std::string WindowFixture::TextOf(HWND window) {
    wchar_t text[1024] = {};
    const int length = ::GetWindowTextW(window, text, 1024);
    return Narrow(std::wstring_view(text, static_cast<std::size_t>(length)));
}

std::string WindowFixture::AccessibleName(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                            reinterpret_cast<void**>(&accessible)))) {
        return "(no accessible object)";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text;
    if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
        text = Narrow(name);
        ::SysFreeString(name);
    }
    accessible->Release();
    return text;
}

void WindowFixture::answerBoxes(std::vector<int> buttons) {
    answers_.assign(buttons.begin(), buttons.end());
    answering_ = this;
    ::SetTimer(nullptr, 0, 50, AnswerBox);
}

void CALLBACK WindowFixture::AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    WindowFixture* self = answering_;
    if (self == nullptr || self->answers_.empty()) {
        ::KillTimer(nullptr, timer);
        return;
    }
    HWND box = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, 16);
            if (std::wstring(name) == L"#32770" && ::IsWindowVisible(window)) {
                *reinterpret_cast<HWND*>(found) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&box));
    if (box == nullptr) {
        return;
    }
    // A message box shows its text in the static control numbered 0xFFFF.
    self->boxTexts.push_back(TextOf(::GetDlgItem(box, 0xFFFF)));
    std::vector<std::string> frame{TextOf(box)};
    for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16] = {};
        ::GetClassNameW(child, kind, 16);
        // Wine's box holds every button of every set, and hides those its set has not.
        if (::lstrcmpiW(kind, L"Button") == 0 && ::IsWindowVisible(child)) {
            frame.push_back(TextOf(child));
        }
    }
    self->boxFrames.push_back(std::move(frame));
    const int button = self->answers_.front();
    self->answers_.pop_front();
    ::SendMessageW(::GetDlgItem(box, button), BM_CLICK, 0, 0);
}

std::string WindowFixture::base() const {
    return folder + "\\base\\";
}

std::vector<std::string> WindowFixture::foldersIn(const std::string& parent) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(parent))) {
        names.push_back(Utf8Text(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tarvoline::test
