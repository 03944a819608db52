#include "toolkit/win32/Dpi.h"

#include "toolkit/win32/SystemLibrary.h"

namespace tarvoline {

namespace {

// Looked up at run time: both came with Windows 10, and the program still starts without them.
template <typename Function>
Function User32Function(const char* name) {
    return LibraryFunction<Function>(::GetModuleHandleW(L"user32.dll"), name);
}

}  // namespace

int WindowDpi(HWND window) {
    using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowCall>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi > 0) {
            return static_cast<int>(dpi);
        }
    }
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

SIZE OuterSize(int width, int height, DWORD style, DWORD extendedStyle, int dpi) {
    using AdjustForDpiCall = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = User32Function<AdjustForDpiCall>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, width, height};
    if (adjustForDpi == nullptr ||
        !adjustForDpi(&rect, style, FALSE, extendedStyle, static_cast<UINT>(dpi))) {
        ::AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    }
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace tarvoline
