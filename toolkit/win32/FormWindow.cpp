#include "toolkit/win32/FormWindow.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "toolkit/win32/BoundControlFactory.h"
#include "toolkit/win32/ButtonControls.h"
#include "toolkit/win32/Dpi.h"
#include "toolkit/win32/InstalledFace.h"
#include "toolkit/win32/WideText.h"

namespace tarvoline {

namespace {

// Every form window that stands, in the order they were opened.
std::vector<FormWindow*>& OpenWindows() {
    static std::vector<FormWindow*> windows;
    return windows;
}

constexpr DWORD kMainStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kDialogStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr UINT_PTR kTimerId = 1;

// The window's own font, where a control names none.
const FontSpec kDefaultFont{"ＭＳ Ｐゴシック", 9, SHIFTJIS_CHARSET};

std::wstring ClassFor(const Form& form) {
    static std::set<std::wstring> registered;
    const std::wstring name = L"Tarvoline " + Wide(form.caption());
    if (registered.insert(name).second) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
        windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name.c_str();
        ::RegisterClassExW(&windowClass);
    }
    return name;
}

}  // namespace

FormWindow::FormWindow(Form& form, HWND owner) : form_(form), owner_(owner), session_(form, *this) {
    const std::wstring windowClass = ClassFor(form_);
    const DWORD style = owner_ == nullptr ? kMainStyle : kDialogStyle;
    // Made at its size for the DPI it most likely opens at, its owner's or the screen's: every
    // later move of a top-level window costs the window system a round.
    dpi_ = WindowDpi(owner_);
    const SIZE outer = OuterSize(TwipsToPixels(form_.clientWidth(), dpi_),
                                 TwipsToPixels(form_.clientHeight(), dpi_), style, 0, dpi_);
    window_ = ::CreateWindowExW(0, windowClass.c_str(), Wide(form_.caption()).c_str(), style,
                                CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, owner_, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        throw std::runtime_error("the window could not be made");
    }
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    if (const int dpi = WindowDpi(window_); dpi != dpi_ || owner_ != nullptr) {
        dpi_ = dpi;
        placeWindow(nullptr);
    }
    createControls();
    form_.setCloseObserver([this] { closeForModel(); });
    OpenWindows().push_back(this);
}

FormWindow::~FormWindow() {
    auto& windows = OpenWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    for (const auto& [control, token] : observerTokens_) {
        control->removeChangeObserver(token);
    }
    form_.setCloseObserver({});
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    screenReaderNames_.reset();
    controls_.clear();
    ::DestroyWindow(window_);
    for (const auto& [spec, font] : fonts_) {
        ::DeleteObject(font);
    }
}

void FormWindow::placeWindow(const RECT* suggested) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_STYLE));
    const DWORD extended = static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_EXSTYLE));
    const SIZE outer = OuterSize(TwipsToPixels(form_.clientWidth(), dpi_),
                                 TwipsToPixels(form_.clientHeight(), dpi_), style, extended, dpi_);
    if (suggested != nullptr) {
        ::SetWindowPos(window_, nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (owner_ != nullptr) {
        // A dialog opens over the middle of its owner.
        RECT owner{};
        ::GetWindowRect(owner_, &owner);
        ::SetWindowPos(window_, nullptr, owner.left + (owner.right - owner.left - outer.cx) / 2,
                       owner.top + (owner.bottom - owner.top - outer.cy) / 2, outer.cx, outer.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    ::SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::createControls() {
    // The Tab order is the order the child windows are made in.
    for (Control* control : form_.tabOrder()) {
        // The second button of a pair finds the first already made.
        const OptionButton* peerOption = control->kind() == ControlKind::OptionButton
                                             ? static_cast<OptionButton*>(control)->peer()
                                             : nullptr;
        auto* peer = static_cast<OptionButtonControl*>(
            peerOption == nullptr ? nullptr : boundOf(*peerOption));
        std::unique_ptr<BoundControl> bound = CreateBoundControl(*control, *this, peer);
        BoundControl& shown = *bound;
        observerTokens_[control] = control->addChangeObserver([&shown] { shown.sync(); });
        controls_.push_back(std::move(bound));
    }
    // A group box stands behind the controls inside it.
    for (const auto& bound : controls_) {
        if (bound->control().kind() == ControlKind::Frame) {
            ::SetWindowPos(bound->hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    screenReaderNames_ = std::make_unique<ScreenReaderNames>(
        form_, [this](const Control& control) { return childOf(control); });
}

RECT FormWindow::pixels(const Control& control) const {
    int left = TwipsToPixels(control.place().left, dpi_);
    int top = TwipsToPixels(control.place().top, dpi_);
    for (const Control* container = control.container(); container != nullptr;
         container = container->container()) {
        left += TwipsToPixels(container->place().left, dpi_);
        top += TwipsToPixels(container->place().top, dpi_);
    }
    return {left, top, left + TwipsToPixels(control.place().width, dpi_),
            top + TwipsToPixels(control.place().height, dpi_)};
}

HFONT FormWindow::font(const FontSpec& requested) {
    const FontSpec& spec = requested.family.empty() ? kDefaultFont : requested;
    const double points = spec.points > 0 ? spec.points : kDefaultFont.points;
    const auto key = std::make_tuple(spec.family, points, spec.charset, dpi_);
    if (const auto known = fonts_.find(key); known != fonts_.end()) {
        return known->second;
    }
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(points * dpi_ / 72 + 0.5);
    font.lfWeight = FW_NORMAL;
    const FaceChoice face = InstalledFace(
        {Wide(spec.family), static_cast<BYTE>(spec.charset == 0 ? DEFAULT_CHARSET : spec.charset)});
    font.lfCharSet = face.charset;
    font.lfQuality = DEFAULT_QUALITY;
    face.face.copy(font.lfFaceName, LF_FACESIZE - 1);
    const HFONT made = ::CreateFontIndirectW(&font);
    fonts_[key] = made;
    return made;
}

void FormWindow::show() {
    ::ShowWindow(window_, SW_SHOW);
    ::UpdateWindow(window_);
    // The annotations load COM, which would hold the first paint back; given before any control
    // has the focus, they are there before a screen reader announces one.
    screenReaderNames_->annotate();
    ::SetForegroundWindow(window_);
    focusFirst();
}

HWND FormWindow::childOf(const Control& control) const {
    const BoundControl* bound = boundOf(control);
    return bound == nullptr ? nullptr : bound->hwnd();
}

void FormWindow::focusFirst() {
    if (BoundControl* focused = form_.focused() == nullptr ? nullptr : boundOf(*form_.focused());
        focused != nullptr && ::IsWindowEnabled(focused->hwnd()) &&
        ::IsWindowVisible(focused->hwnd())) {
        ::SetFocus(focused->hwnd());
    } else if (HWND first = ::GetNextDlgTabItem(window_, nullptr, FALSE)) {
        ::SetFocus(first);
    }
    CheckFocusMoves();
}

void FormWindow::setTimer(unsigned period, std::function<void()> tick) {
    tick_ = std::move(tick);
    ::SetTimer(window_, kTimerId, period, nullptr);
}

HWND FormWindow::Topmost() {
    const auto& windows = OpenWindows();
    return windows.empty() ? nullptr : windows.back()->window_;
}

HWND FormWindow::WindowOf(const Form& form) {
    for (const FormWindow* window : OpenWindows()) {
        if (&window->form_ == &form) {
            return window->window_;
        }
    }
    return nullptr;
}

void FormWindow::HideAll() {
    for (const FormWindow* window : OpenWindows()) {
        ::ShowWindow(window->window_, SW_HIDE);
    }
}

bool FormWindow::PreTranslate(MSG& msg) {
    const HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
    for (FormWindow* window : OpenWindows()) {
        if (window->window_ == root) {
            return window->pressKey(msg) || ::IsDialogMessageW(root, &msg);
        }
    }
    return false;
}

bool FormWindow::pressKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    BoundControl* focused = boundOf(::GetFocus());
    // An open drop-down list takes Enter and Esc for itself.
    if (focused != nullptr && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) &&
        ::SendMessageW(focused->hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0 &&
        (focused->control().kind() == ControlKind::ComboBox ||
         focused->control().kind() == ControlKind::DriveList)) {
        return false;
    }
    switch (msg.wParam) {
        case VK_ESCAPE:
            session_.cancelKey();
            return true;
        case VK_RETURN:
            if (focused != nullptr) {
                focused->enterPressed();
            }
            return true;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return focused != nullptr && session_.arrow(focused->control());
        default:
            return false;
    }
}

void FormWindow::CheckFocusMoves() {
    const HWND root = ::GetAncestor(::GetFocus(), GA_ROOT);
    for (FormWindow* window : OpenWindows()) {
        if (window->window_ == root) {
            window->checkFocus();
            return;
        }
    }
}

void FormWindow::checkFocus() {
    if (BoundControl* bound = boundOf(::GetFocus())) {
        session_.reached(bound->control());
    }
}

void FormWindow::showFocus(Control& control) {
    if (BoundControl* bound = boundOf(control)) {
        ::SetFocus(bound->hwnd());
    }
}

void FormWindow::closeForModel() {
    closed_ = true;
    ::ShowWindow(window_, SW_HIDE);
}

BoundControl* FormWindow::boundOf(HWND window) const {
    for (; window != nullptr && window != window_; window = ::GetParent(window)) {
        for (const auto& bound : controls_) {
            if (bound->hwnd() == window) {
                return bound.get();
            }
        }
    }
    return nullptr;
}

BoundControl* FormWindow::boundOf(const Control& control) const {
    for (const auto& bound : controls_) {
        if (&bound->control() == &control) {
            return bound.get();
        }
    }
    return nullptr;
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (BoundControl* bound = boundOf(reinterpret_cast<HWND>(lParam));
                bound != nullptr && lParam != 0) {
                // A press that moved the focus first has its Validate before its own event.
                checkFocus();
                bound->command(HIWORD(wParam));
            }
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (BoundControl* bound = boundOf(item.hwndItem); bound != nullptr) {
                bound->drawItem(item);
            }
            return TRUE;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (boundOf(::GetFocus()) != nullptr) {
                    savedFocus_ = ::GetFocus();
                }
            } else if (savedFocus_ != nullptr && ::IsWindow(savedFocus_)) {
                ::SetFocus(savedFocus_);
            } else {
                focusFirst();
            }
            return 0;
        case WM_TIMER:
            if (wParam == kTimerId && tick_) {
                session_.run(tick_);
            }
            return 0;
        case WM_CLOSE:
            // The close box, the system menu, Alt+F4: the model's Unload, then the window goes.
            session_.unload();
            closed_ = true;
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The session ends: the program saves as its close box does, before Windows ends it.
            if (wParam != 0 && !closed_) {
                closed_ = true;
                session_.unload();
            }
            return 0;
        case WM_DPICHANGED:
            dpi_ = HIWORD(wParam);
            placeWindow(reinterpret_cast<const RECT*>(lParam));
            for (const auto& bound : controls_) {
                bound->sync();
            }
            return 0;
        default:
            return ::DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace tarvoline
