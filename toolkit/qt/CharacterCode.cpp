#include "toolkit/qt/CharacterCode.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tarvoline {

namespace {

constexpr int ControlCode(char letter) {
    return letter - 'A' + 1;
}

}  // namespace

std::optional<int> CharacterCode(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        return ControlCode('V');
    }
    if (event.matches(QKeySequence::Copy)) {
        return ControlCode('C');
    }
    if (event.matches(QKeySequence::Cut)) {
        return ControlCode('X');
    }
    switch (event.key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    if ((modifiers & Qt::ControlModifier) != 0) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
            return event.key() - Qt::Key_A + 1;
        }
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const char32_t code = text.toUcs4().front();
    if (code < U' ' || code == U'\x7f') {
        return std::nullopt;
    }
    return static_cast<int>(code);
}

}  // namespace tarvoline
