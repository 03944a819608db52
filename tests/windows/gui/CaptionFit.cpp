#include "windows/gui/CaptionFit.h"

#include "toolkit/win32/WideText.h"

namespace tarvoline::test {

namespace {

// The caption as drawn: "&x" shows x underlined, "&&" shows one "&".
std::wstring Shown(const std::wstring& caption) {
    std::wstring shown;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        if (caption[at] == L'&' && at + 1 < caption.size()) {
            ++at;
        }
        shown += caption[at];
    }
    return shown;
}

struct Room {
    bool hasCaption = false;
    int width = 0;
};

// The width the control leaves its caption: a label its whole width; a push button its width
// inside the edges; a check box or option button its width after the box and the gap of half a
// digit's width; a frame its width less an average character at each end, where the line runs.
Room RoomFor(HWND control, HDC dc) {
    wchar_t kind[16] = {};
    ::GetClassNameW(control, kind, 16);
    RECT client{};
    ::GetClientRect(control, &client);
    const int width = client.right - client.left;
    if (::lstrcmpiW(kind, L"Static") == 0) {
        return {true, width};
    }
    if (::lstrcmpiW(kind, L"Button") != 0) {
        return {};
    }
    const auto type = static_cast<UINT>(::GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
    switch (type) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return {true, width - 2 * ::GetSystemMetrics(SM_CXEDGE)};
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            const int box = ::MulDiv(13, ::GetDeviceCaps(dc, LOGPIXELSY), 96);
            int digit = 0;
            ::GetCharWidth32W(dc, L'0', L'0', &digit);
            return {true, width - box - digit / 2};
        }
        case BS_GROUPBOX: {
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            return {true, width - 2 * metrics.tmAveCharWidth};
        }
        default:
            return {};
    }
}

}  // namespace

std::vector<std::string> CaptionsWiderThanTheirControls(HWND window) {
    std::vector<std::string> tooWide;
    ::EnumChildWindows(
        window,
        [](HWND control, LPARAM into) -> BOOL {
            auto& found = *reinterpret_cast<std::vector<std::string>*>(into);
            const int length = ::GetWindowTextLengthW(control);
            std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
            caption.resize(
                static_cast<std::size_t>(::GetWindowTextW(control, caption.data(), length + 1)));
            if (caption.empty()) {
                return TRUE;
            }
            const HDC dc = ::GetDC(control);
            const HGDIOBJ previous = ::SelectObject(
                dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
            if (const Room room = RoomFor(control, dc); room.hasCaption) {
                const std::wstring shown = Shown(caption);
                SIZE text{};
                ::GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &text);
                if (text.cx > room.width) {
                    found.push_back("\"" + Narrow(caption) + "\": " + std::to_string(text.cx) +
                                    " px of text in " + std::to_string(room.width) + " px");
                }
            }
            ::SelectObject(dc, previous);
            ::ReleaseDC(control, dc);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tooWide));
    return tooWide;
}

}  // namespace tarvoline::test
