#include "toolkit/win32/TextControls.h"

#include <imm.h>

#include <vector>

#include "toolkit/win32/ComboClosedHeight.h"
#include "toolkit/win32/WideText.h"

namespace tarvoline {

namespace {

constexpr wchar_t kEnter = 13;

// A KeyPress handler sees the character's code; 0 drops it. A code beyond one UTF-16 unit is
// never handed back, so the filter only takes or drops such a character.
template <typename Model>
bool FilterThroughModel(Model& model, FormSession& calls, wchar_t& character) {
    int code = character;
    calls.run([&model, &code] { code = model.raiseKeyPress(code); });
    if (code == 0) {
        return false;
    }
    if (code > 0 && code < 0x10000) {
        character = static_cast<wchar_t>(code);
    }
    return true;
}

}  // namespace

TextBoxControl::TextBoxControl(TextBox& textBox, ControlHost& host)
    : BoundControl(textBox, host, L"EDIT",
                   WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL |
                       (textBox.input().rightAligned ? ES_RIGHT : ES_LEFT),
                   WS_EX_CLIENTEDGE),
      textBox_(textBox) {
    if (textBox_.input().maxLength > 0) {
        ::SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(textBox_.input().maxLength), 0);
    }
    if (textBox_.input().inputMethodOff) {
        ::ImmAssociateContextEx(hwnd_, nullptr, 0);
    }
    sync();
    filterCharacters(hwnd_);
}

void TextBoxControl::command(WORD code) {
    if (code != EN_CHANGE || syncing_) {
        return;
    }
    // Typing and pasting alike; the model may rewrite the text, and the box then shows it.
    const std::string text = TextOf(hwnd_);
    host_.calls().run([this, &text] { textBox_.setText(text); });
    sync();
}

void TextBoxControl::enterPressed() {
    wchar_t enter = kEnter;
    keyPress(enter);
}

bool TextBoxControl::keyPress(wchar_t& character) {
    return FilterThroughModel(textBox_, host_.calls(), character);
}

void TextBoxControl::showState() {
    if (TextOf(hwnd_) != textBox_.text()) {
        DWORD start = 0;
        ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
        ::SetWindowTextW(hwnd_, Wide(textBox_.text()).c_str());
        ::SendMessageW(hwnd_, EM_SETSEL, start, start);
    }
}

ComboBoxControl::ComboBoxControl(ComboBox& comboBox, ControlHost& host)
    : BoundControl(comboBox, host, L"COMBOBOX",
                   WS_TABSTOP | WS_GROUP | WS_VSCROLL |
                       (comboBox.style() == ComboStyle::Editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL
                                                                 : CBS_DROPDOWNLIST),
                   0, kDroppedListPixels),
      comboBox_(comboBox) {
    sync();
    filterCharacters(edit());
}

HWND ComboBoxControl::edit() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (comboBox_.style() == ComboStyle::Editable && ::GetComboBoxInfo(hwnd_, &info) &&
        info.hwndItem != nullptr) {
        return info.hwndItem;
    }
    return hwnd_;
}

void ComboBoxControl::command(WORD code) {
    if (syncing_) {
        return;
    }
    if (code == CBN_DROPDOWN) {
        dropDown();
    } else if (code == CBN_SELCHANGE) {
        const auto index = static_cast<int>(::SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
        if (index >= 0 && index < static_cast<int>(comboBox_.items().size())) {
            host_.calls().run([this, index] { comboBox_.setListIndex(index); });
        }
        sync();
    } else if (code == CBN_EDITCHANGE) {
        const std::string text = TextOf(edit());
        host_.calls().run([this, &text] { comboBox_.setText(text); });
        sync();
    }
}

void ComboBoxControl::dropDown() {
    // The handler may refill the list; the text and the caret stay where the user had them.
    const std::string text = TextOf(edit());
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(hwnd_, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    host_.calls().run([this] { comboBox_.raiseDropDown(); });
    sync();
    if (comboBox_.style() == ComboStyle::Editable && TextOf(edit()) == text) {
        ::SendMessageW(hwnd_, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
    }
}

void ComboBoxControl::enterPressed() {
    wchar_t enter = kEnter;
    keyPress(enter);
}

bool ComboBoxControl::keyPress(wchar_t& character) {
    return FilterThroughModel(comboBox_, host_.calls(), character);
}

void ComboBoxControl::showClosedHeight() {
    const RECT place = host_.pixels(comboBox_);
    ShowClosedHeight(hwnd_, place.bottom - place.top);
}

bool ComboBoxControl::itemsMatch() const {
    const std::vector<std::string>& items = comboBox_.items();
    if (::SendMessageW(hwnd_, CB_GETCOUNT, 0, 0) != static_cast<LRESULT>(items.size())) {
        return false;
    }
    for (std::size_t at = 0; at < items.size(); ++at) {
        const auto length = ::SendMessageW(hwnd_, CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0);
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length < 0 ? 0 : length) + 1);
        ::SendMessageW(hwnd_, CB_GETLBTEXT, static_cast<WPARAM>(at),
                       reinterpret_cast<LPARAM>(buffer.data()));
        if (Narrow(buffer.data()) != items[at]) {
            return false;
        }
    }
    return true;
}

void ComboBoxControl::showState() {
    showClosedHeight();
    if (!itemsMatch()) {
        ::SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : comboBox_.items()) {
            ::SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        }
    }
    if (::SendMessageW(hwnd_, CB_GETCURSEL, 0, 0) != comboBox_.listIndex()) {
        ::SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(comboBox_.listIndex()), 0);
    }
    if (comboBox_.style() == ComboStyle::Editable) {
        showText(edit(), comboBox_.text());
    }
}

}  // namespace tarvoline
