#include "toolkit/win32/BoundControl.h"

#include <vector>

#include "toolkit/win32/WideText.h"

namespace tarvoline {

namespace {

int NextId() {
    static int next = 1000;
    return next++;
}

}  // namespace

BoundControl::BoundControl(Control& control, ControlHost& host, const wchar_t* windowClass,
                           DWORD style, DWORD extendedStyle, int listPixels)
    : control_(control), host_(host), id_(NextId()), listPixels_(listPixels) {
    shownPlace_ = windowPlace();
    // Made in the model's first state and caption, which sync then has no need to set.
    const DWORD state =
        (control_.visible() ? WS_VISIBLE : 0) | (control_.enabled() ? 0 : WS_DISABLED);
    hwnd_ = ::CreateWindowExW(
        extendedStyle, windowClass, Wide(control_.caption()).c_str(), WS_CHILD | style | state,
        shownPlace_.left, shownPlace_.top, shownPlace_.right - shownPlace_.left,
        shownPlace_.bottom - shownPlace_.top, host_.window(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), ::GetModuleHandleW(nullptr), nullptr);
}

RECT BoundControl::windowPlace() const {
    RECT place = host_.pixels(control_);
    place.bottom += listPixels_;
    return place;
}

BoundControl::~BoundControl() {
    if (hwnd_ != nullptr && ::IsWindow(hwnd_)) {
        ::DestroyWindow(hwnd_);
    }
}

void BoundControl::sync() {
    syncing_ = true;
    if (const RECT place = windowPlace(); !::EqualRect(&place, &shownPlace_)) {
        shownPlace_ = place;
        ::SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left,
                       place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (const HFONT font = host_.font(control_.font()); font != shownFont_) {
        shownFont_ = font;
        ::SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    const auto shown = static_cast<DWORD>(::GetWindowLongPtrW(hwnd_, GWL_STYLE));
    if (((shown & WS_DISABLED) == 0) != control_.enabled()) {
        ::EnableWindow(hwnd_, control_.enabled());
    }
    if (((shown & WS_VISIBLE) != 0) != control_.visible()) {
        ::ShowWindow(hwnd_, control_.visible() ? SW_SHOWNA : SW_HIDE);
    }
    showState();
    syncing_ = false;
}

void BoundControl::filterCharacters(HWND target) {
    ::SetWindowLongPtrW(target, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    filteredProcedure_ = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(target, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CharacterFilter)));
}

LRESULT CALLBACK BoundControl::CharacterFilter(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    auto* self = reinterpret_cast<BoundControl*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    const WNDPROC next = self->filteredProcedure_;
    if (message == WM_CHAR) {
        wchar_t character = static_cast<wchar_t>(wParam);
        if (!self->keyPress(character)) {
            return 0;
        }
        wParam = character;
    }
    return ::CallWindowProcW(next, window, message, wParam, lParam);
}

void BoundControl::showText(HWND target, const std::string& text) const {
    if (TextOf(target) != text) {
        ::SetWindowTextW(target, Wide(text).c_str());
    }
}

std::string BoundControl::TextOf(HWND target) {
    const int length = ::GetWindowTextLengthW(target);
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int copied = ::GetWindowTextW(target, buffer.data(), length + 1);
    return Narrow(std::wstring_view(buffer.data(), static_cast<std::size_t>(copied)));
}

}  // namespace tarvoline
