#include "toolkit/win32/StaticControls.h"

#include "toolkit/win32/WideText.h"

namespace tarvoline {

FrameControl::FrameControl(Frame& frame, ControlHost& host)
    : BoundControl(frame, host, L"BUTTON", BS_GROUPBOX | WS_GROUP) {
    sync();
}

void FrameControl::showState() {
    showText(hwnd_, control_.caption());
}

LabelControl::LabelControl(Label& label, ControlHost& host)
    : BoundControl(label, host, L"STATIC", SS_LEFT | WS_GROUP) {
    sync();
}

void LabelControl::showState() {
    showText(hwnd_, control_.caption());
}

ListBoxControl::ListBoxControl(ListBox& listBox, ControlHost& host)
    : BoundControl(listBox, host, L"LISTBOX",
                   WS_TABSTOP | WS_GROUP | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT),
      listBox_(listBox) {
    sync();
}

void ListBoxControl::showState() {
    ::SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : listBox_.items()) {
        ::SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
}

}  // namespace tarvoline
