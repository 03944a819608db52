// The reference for the Windows start-up figure: what Windows itself needs to show the main
// window. One fixed-size window with the same child windows as the program's main window (class,
// style, count, place and size, caption, items, font, shown or hidden), the same common controls
// and the same window styles, made with plain user32 calls and no binding to a model. It quits on
// its first paint, as the program's benchmark build does.
//
// The controls are read from the main window's layout table, so the reference follows the layout
// when it changes; building that table is plain data and costs microseconds.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ui/main/FrmMainControls.h"

namespace {

using namespace tarvoline;

int Pixels(int twips) {
    return static_cast<int>(std::lround(twips * 96.0 / 1440.0));
}

std::wstring Wide(const std::string& text) {
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

HFONT Font(const std::string& family, double points) {
    static std::map<std::string, HFONT> made;
    const std::string face = family.empty() ? "ＭＳ Ｐゴシック" : family;
    if (const auto known = made.find(face); known != made.end()) {
        return known->second;
    }
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>((points > 0 ? points : 9) * 96 / 72 + 0.5);
    font.lfCharSet = SHIFTJIS_CHARSET;
    Wide(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return made[face] = ::CreateFontIndirectW(&font);
}

int ClosedHeight(HWND comboBox) {
    RECT closed{};
    ::GetWindowRect(comboBox, &closed);
    return closed.bottom - closed.top;
}

// Windows sizes a closed combo box from its font, and the layout gives it a height of its own:
// the field's height that gives it is found on the first box (systems pad the field
// differently) and set once on each of the others.
void SetClosedHeight(HWND comboBox, int wanted) {
    static int field = 0;
    if (ClosedHeight(comboBox) == wanted) {
        return;
    }
    if (field > 0) {
        ::SendMessageW(comboBox, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        return;
    }
    field =
        static_cast<int>(::SendMessageW(comboBox, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int tries = 0; tries < 2 && ClosedHeight(comboBox) != wanted; ++tries) {
        field += wanted - ClosedHeight(comboBox);
        ::SendMessageW(comboBox, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
}

void AddItems(HWND window, UINT message, const std::vector<std::string>& items) {
    for (const std::string& item : items) {
        ::SendMessageW(window, message, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
}

HWND Make(const Control& control, HWND parent, int left, int top) {
    const Place& place = control.place();
    DWORD style =
        WS_CHILD | (control.visible() ? WS_VISIBLE : 0) | (control.enabled() ? 0 : WS_DISABLED);
    const wchar_t* windowClass = L"STATIC";
    DWORD extended = 0;
    int height = Pixels(place.height);
    switch (control.kind()) {
        case ControlKind::Frame:
            windowClass = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case ControlKind::Label:
            break;
        case ControlKind::Button:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case ControlKind::CheckBox:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_AUTOCHECKBOX;
            break;
        case ControlKind::OptionButton:
            windowClass = L"BUTTON";
            style |= WS_TABSTOP | BS_AUTORADIOBUTTON;
            break;
        case ControlKind::ComboBox:
            windowClass = L"COMBOBOX";
            style |= WS_TABSTOP | WS_VSCROLL |
                     (static_cast<const ComboBox&>(control).style() == ComboStyle::Editable
                          ? CBS_DROPDOWN | CBS_AUTOHSCROLL
                          : CBS_DROPDOWNLIST);
            height += 200;
            break;
        case ControlKind::TextBox:
            windowClass = L"EDIT";
            style |= WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
            extended = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::ListBox:
            windowClass = L"LISTBOX";
            style |= WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT;
            break;
        case ControlKind::DriveList:
        case ControlKind::FolderList:
            break;
    }
    const HWND window =
        ::CreateWindowExW(extended, windowClass, Wide(control.caption()).c_str(), style,
                          left + Pixels(place.left), top + Pixels(place.top), Pixels(place.width),
                          height, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(window, WM_SETFONT,
                   reinterpret_cast<WPARAM>(Font(control.font().family, control.font().points)),
                   FALSE);
    switch (control.kind()) {
        case ControlKind::CheckBox:
            ::SendMessageW(window, BM_SETCHECK, static_cast<const CheckBox&>(control).checked(), 0);
            break;
        case ControlKind::OptionButton:
            ::SendMessageW(window, BM_SETCHECK, static_cast<const OptionButton&>(control).value(),
                           0);
            break;
        case ControlKind::ComboBox: {
            const auto& model = static_cast<const ComboBox&>(control);
            SetClosedHeight(window, Pixels(place.height));
            AddItems(window, CB_ADDSTRING, model.items());
            ::SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(model.listIndex()), 0);
            break;
        }
        case ControlKind::TextBox: {
            const auto& model = static_cast<const TextBox&>(control);
            ::SetWindowTextW(window, Wide(model.text()).c_str());
            ::SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(model.input().maxLength),
                           0);
            break;
        }
        case ControlKind::ListBox:
            AddItems(window, LB_ADDSTRING, static_cast<const ListBox&>(control).items());
            break;
        default:
            break;
    }
    return window;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        const LRESULT result = ::DefWindowProcW(window, message, wParam, lParam);
        ::PostQuitMessage(0);
        return result;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);

    FrmMainControls layout;
    layout.completeLayout();
    // The program shows the name the execute button would make here from its start on.
    layout.lblPreview.setCaption("フォルダ名：20040301");

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"Bare Tarvoline";
    ::RegisterClassExW(&windowClass);
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, Pixels(layout.clientWidth()), Pixels(layout.clientHeight())};
    ::AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    const HWND window =
        ::CreateWindowExW(0, windowClass.lpszClassName, Wide(layout.caption()).c_str(), kStyle,
                          CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                          outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);

    // Made in focus order, as the program makes them; a control inside a frame is placed
    // relative to the window, like the program's.
    std::vector<Control*> order = layout.controls();
    std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    for (const Control* control : order) {
        int left = 0;
        int top = 0;
        for (const Control* c = control->container(); c != nullptr; c = c->container()) {
            left += Pixels(c->place().left);
            top += Pixels(c->place().top);
        }
        Make(*control, window, left, top);
    }

    ::ShowWindow(window, SW_SHOW);
    ::UpdateWindow(window);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!::IsDialogMessageW(window, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return 0;
}
