#include "windows/gui/ShownControls.h"

namespace tarvoline::test {

int Pixels(int twips) {
    return (twips + 7) / 15;
}

RECT ExpectedPlace(const Control& control) {
    int left = Pixels(control.place().left);
    int top = Pixels(control.place().top);
    for (const Control* c = control.container(); c != nullptr; c = c->container()) {
        left += Pixels(c->place().left);
        top += Pixels(c->place().top);
    }
    return {left, top, left + Pixels(control.place().width), top + Pixels(control.place().height)};
}

RECT ShownPlace(HWND child) {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LOGFONTW FontOf(HWND child) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(child, WM_GETFONT, 0, 0)), sizeof font,
                 &font);
    return font;
}

}  // namespace tarvoline::test
