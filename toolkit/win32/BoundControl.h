#pragma once

#include <windows.h>

#include <string>

#include "toolkit/win32/ControlHost.h"
#include "ui/form/Control.h"

namespace tarvoline {

// The height of the list a drop-down shows below its box.
constexpr int kDroppedListPixels = 160;

// One child window showing one control of a form model: it follows the model in sync and hands
// the user's actions to the model through the host's ModelCalls.
class BoundControl {
  public:
    // listPixels: the height of a drop-down list below the closed box, for a combo box.
    BoundControl(Control& control, ControlHost& host, const wchar_t* windowClass, DWORD style,
                 DWORD extendedStyle = 0, int listPixels = 0);
    virtual ~BoundControl();
    BoundControl(const BoundControl&) = delete;
    BoundControl& operator=(const BoundControl&) = delete;

    Control& control() const { return control_; }
    HWND hwnd() const { return hwnd_; }
    // The child window's identifier in WM_COMMAND and WM_DRAWITEM.
    int id() const { return id_; }

    // Shows the model's state: place, size, font, enabled and visible, then showState. What is
    // already shown is not set again: a combo box measures its height anew at every move or
    // font, and each change costs the window system a round.
    void sync();
    // A notification code of WM_COMMAND from the child window.
    virtual void command(WORD) {}
    virtual bool drawItem(const DRAWITEMSTRUCT&) { return false; }
    // Enter pressed while this control has the focus; by default nothing happens.
    virtual void enterPressed() {}

  protected:
    // What the control kind shows beyond what every control shares.
    virtual void showState() {}
    // Hands every character typed into target to keyPress first, chained in front of its
    // window procedure (target's GWLP_USERDATA holds this control). Not a comctl32 subclass:
    // that costs every message a look-up of a window property, a round to the server under
    // Wine.
    void filterCharacters(HWND target);
    // The model's character filter: false drops the character, which it may also replace.
    virtual bool keyPress(wchar_t&) { return true; }
    void showText(HWND target, const std::string& text) const;
    static std::string TextOf(HWND target);

    Control& control_;
    ControlHost& host_;
    HWND hwnd_ = nullptr;
    // Set while sync changes the child window, whose notifications are then not the user's.
    bool syncing_ = false;

  private:
    static LRESULT CALLBACK CharacterFilter(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    RECT windowPlace() const;
    int id_;
    int listPixels_;
    RECT shownPlace_{};
    HFONT shownFont_ = nullptr;
    WNDPROC filteredProcedure_ = nullptr;
};

}  // namespace tarvoline
