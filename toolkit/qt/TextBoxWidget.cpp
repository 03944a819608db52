#include "toolkit/qt/TextBoxWidget.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "toolkit/qt/CharacterCode.h"
#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

TextBoxWidget::TextBoxWidget(TextBox& textBox, FormSession& session, QWidget& parent)
    : QLineEdit(&parent), textBox_(textBox), session_(session) {
    const TextBox::Input& input = textBox_.input();
    if (input.maxLength > 0) {
        setMaxLength(input.maxLength);
    }
    if (input.rightAligned) {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (input.inputMethodOff) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // Typing and the context menu's Paste alike; the model may rewrite the text in its Change
    // handling, and the box then shows the model's text.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        session_.run([this, &text] { textBox_.setText(text.toStdString()); });
        sync();
    });
    sync();
}

void TextBoxWidget::sync() {
    const QSignalBlocker blocker(this);
    SyncCommon(*this, textBox_);
    const QString text = ToQString(textBox_.text());
    if (this->text() != text) {
        setText(text);
    }
}

QVariant TextBoxWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The widget attribute alone does not switch an active input method off.
    if (query == Qt::ImEnabled && textBox_.input().inputMethodOff) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> code = CharacterCode(*event)) {
        if (session_.run([this, &code] { return textBox_.raiseKeyPress(*code); }) == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (textBox_.input().inputMethodOff) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

}  // namespace tarvoline
