#include "windows/gui/ShownTexts.h"

#include <algorithm>

#include "toolkit/win32/WideText.h"
#include "windows/gui/WindowFixture.h"

namespace tarvoline::test {

namespace {

bool IsClass(const std::wstring& kind, const wchar_t* name) {
    return ::lstrcmpiW(kind.c_str(), name) == 0;
}

// The items of a combo box or a list box whose items are strings: an owner-drawn list keeps its
// strings only with LBS_HASSTRINGS.
std::vector<std::string> ItemsOf(HWND child, const std::wstring& kind) {
    UINT count = 0;
    UINT textLength = 0;
    UINT text = 0;
    if (IsClass(kind, L"ComboBox")) {
        count = CB_GETCOUNT;
        textLength = CB_GETLBTEXTLEN;
        text = CB_GETLBTEXT;
    } else if (const LONG_PTR style = ::GetWindowLongPtrW(child, GWL_STYLE);
               IsClass(kind, L"ListBox") &&
               ((style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) == 0 ||
                (style & LBS_HASSTRINGS) != 0)) {
        count = LB_GETCOUNT;
        textLength = LB_GETTEXTLEN;
        text = LB_GETTEXT;
    } else {
        return {};
    }
    std::vector<std::string> items;
    const auto lines = static_cast<int>(::SendMessageW(child, count, 0, 0));
    for (int line = 0; line < lines; ++line) {
        const auto length = ::SendMessageW(child, textLength, static_cast<WPARAM>(line), 0);
        std::wstring item(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
        const auto copied = ::SendMessageW(child, text, static_cast<WPARAM>(line),
                                           reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
        items.push_back(Narrow(item));
    }
    return items;
}

std::wstring ClassOf(HWND window) {
    wchar_t kind[64] = {};
    const int length = ::GetClassNameW(window, kind, 64);
    return std::wstring(kind, static_cast<std::size_t>(length));
}

}  // namespace

std::vector<std::string> ShownTexts(HWND window) {
    std::vector<HWND> windows{window};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM into) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::vector<std::string> texts;
    for (const HWND shown : windows) {
        const std::wstring kind = ClassOf(shown);
        std::vector<std::string> own{WindowFixture::TextOf(shown)};
        if (shown != window) {
            own.push_back(WindowFixture::AccessibleName(shown));
        }
        for (std::string& item : ItemsOf(shown, kind)) {
            own.push_back(std::move(item));
        }
        for (const std::string& text : own) {
            if (!text.empty()) {
                texts.push_back(Narrow(kind) + ": " + text);
            }
        }
    }
    return texts;
}

bool HoldsJapanese(const std::string& text) {
    for (const wchar_t code : Wide(text)) {
        if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
            (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> JapaneseTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> japanese;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(japanese), HoldsJapanese);
    return japanese;
}

}  // namespace tarvoline::test
