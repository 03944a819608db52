#pragma once

#include <optional>

class QKeyEvent;

namespace tarvoline {

// The character code a key press hands to a KeyPress handler: 8 for Backspace, 13 for Enter,
// the control code of Ctrl+letter and of the clipboard keys (Shift+Insert pastes like Ctrl+V,
// 22), the character's code point otherwise. Keys that type nothing (arrows, Delete, function
// keys, Alt combinations) have none and never reach the handler.
std::optional<int> CharacterCode(const QKeyEvent& event);

}  // namespace tarvoline
