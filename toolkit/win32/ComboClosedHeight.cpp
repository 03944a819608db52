#include "toolkit/win32/ComboClosedHeight.h"

#include <map>
#include <utility>

namespace tarvoline {

namespace {

int ClosedHeight(HWND comboBox) {
    RECT closed{};
    ::GetWindowRect(comboBox, &closed);
    return closed.bottom - closed.top;
}

// The field height that gave a combo box of a font its closed height, learnt from the first
// one.
std::map<std::pair<HFONT, int>, int>& LearntFieldHeights() {
    static std::map<std::pair<HFONT, int>, int> learnt;
    return learnt;
}

}  // namespace

void ShowClosedHeight(HWND comboBox, int wanted) {
    int shown = ClosedHeight(comboBox);
    if (shown == wanted) {
        return;
    }
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(comboBox, WM_GETFONT, 0, 0));
    int& learnt = LearntFieldHeights()[{font, wanted}];
    int field = learnt > 0 ? learnt
                           : static_cast<int>(::SendMessageW(comboBox, CB_GETITEMHEIGHT,
                                                             static_cast<WPARAM>(-1), 0)) +
                                 wanted - shown;
    for (int tries = 0; tries < 3 && field > 0; ++tries) {
        ::SendMessageW(comboBox, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        shown = ClosedHeight(comboBox);
        if (shown == wanted) {
            learnt = field;
            return;
        }
        field += wanted - shown;
    }
}

}  // namespace tarvoline
