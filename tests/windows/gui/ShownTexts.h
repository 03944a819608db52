#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarvoline::test {

// Every text the window shows or names: its title, and for each child window its caption, what
// a screen reader announces for it, and a combo box's or list box's items, each after the
// child's class ("Button: Create").
std::vector<std::string> ShownTexts(HWND window);

// Whether the text holds a Japanese character: kana, a CJK ideograph or punctuation, or a
// full-width form.
bool HoldsJapanese(const std::string& text);

// The texts of those that hold a Japanese character.
std::vector<std::string> JapaneseTexts(const std::vector<std::string>& texts);

}  // namespace tarvoline::test
