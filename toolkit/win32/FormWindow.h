#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "toolkit/win32/BoundControl.h"
#include "toolkit/win32/ControlHost.h"
#include "toolkit/win32/ScreenReaderNames.h"
#include "ui/form/Form.h"
#include "ui/form/FormSession.h"

namespace tarvoline {

// Shows a form model as a top-level window of its own window class: one child window per
// control, kept in step with the model, and the user's actions turned into calls on the form's
// session. Only a focus move between two controls of the window reaches the session: not the
// focus leaving for a message box, a list's drop-down or another window. Enter presses a focused
// button and is the character 13 for a field, nothing elsewhere. Build it once the form holds
// all its controls; the Tab order is their tabIndex order.
class FormWindow final : public ControlHost, private FocusView {
  public:
    // owner is nullptr for the main window; a dialog's owner is the window it is modal over.
    FormWindow(Form& form, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND window() const override { return window_; }
    int dpi() const override { return dpi_; }
    RECT pixels(const Control& control) const override;
    HFONT font(const FontSpec& spec) override;
    FormSession& calls() override { return session_; }

    void show();
    // The child window that shows control; nullptr for a control of another form.
    HWND childOf(const Control& control) const;
    // The model asked the window to close, or its close box was used.
    bool closed() const { return closed_; }
    // Runs every period milliseconds while the window stands (the main window's clock).
    void setTimer(unsigned period, std::function<void()> tick);

    // The window a new message box or dialog belongs to: the last one opened that still stands.
    static HWND Topmost();
    static HWND WindowOf(const Form& form);
    static void HideAll();
    // Takes the keys a form window gives a meaning to before the system sees them; true when
    // msg needs no further handling.
    static bool PreTranslate(MSG& msg);
    // After every message: a focus move the user made raises Validate and GotFocus.
    static void CheckFocusMoves();

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void placeWindow(const RECT* suggested);
    bool pressKey(const MSG& msg);
    void checkFocus();
    void showFocus(Control& control) override;
    void closeForModel();
    BoundControl* boundOf(HWND window) const;
    BoundControl* boundOf(const Control& control) const;
    void focusFirst();

    Form& form_;
    HWND owner_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    FormSession session_;
    std::vector<std::unique_ptr<BoundControl>> controls_;
    std::unique_ptr<ScreenReaderNames> screenReaderNames_;
    std::map<Control*, int> observerTokens_;
    std::map<std::tuple<std::string, double, int, int>, HFONT> fonts_;
    std::function<void()> tick_;
    HWND savedFocus_ = nullptr;
    bool closed_ = false;
};

}  // namespace tarvoline
