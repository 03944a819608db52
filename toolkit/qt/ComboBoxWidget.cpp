#include "toolkit/qt/ComboBoxWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "toolkit/qt/CharacterCode.h"
#include "toolkit/qt/ControlSync.h"

namespace tarvoline {

ComboBoxWidget::ComboBoxWidget(ComboBox& comboBox, FormSession& session, QWidget& parent)
    : QComboBox(&parent), comboBox_(comboBox), session_(session) {
    // The wheel neither takes the focus nor turns a box that does not have it.
    setFocusPolicy(Qt::StrongFocus);
    if (comboBox_.style() == ComboStyle::Editable) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        // Typing completes nothing from the list: the text is exactly what the user typed.
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            session_.run([this, &text] { comboBox_.setText(text.toStdString()); });
            sync();
        });
    }
    connect(this, &QComboBox::activated, this, [this](int index) {
        session_.run([this, index] { comboBox_.setListIndex(index); });
        sync();
    });
    sync();
}

void ComboBoxWidget::sync() {
    const QSignalBlocker blocker(this);
    const QSignalBlocker editBlocker(lineEdit());
    SyncCommon(*this, comboBox_);
    if (!itemsMatch()) {
        clear();
        for (const std::string& item : comboBox_.items()) {
            addItem(ToQString(item));
        }
    }
    if (currentIndex() != comboBox_.listIndex()) {
        setCurrentIndex(comboBox_.listIndex());
    }
    if (isEditable()) {
        const QString text = ToQString(comboBox_.text());
        if (lineEdit()->text() != text) {
            setEditText(text);
        }
    }
}

void ComboBoxWidget::showPopup() {
    if (isEditable()) {
        const QString text = lineEdit()->text();
        const int cursor = lineEdit()->cursorPosition();
        session_.run([this] { comboBox_.raiseDropDown(); });
        if (lineEdit()->text() == text) {
            lineEdit()->setCursorPosition(cursor);
        }
    } else {
        session_.run([this] { comboBox_.raiseDropDown(); });
    }
    QComboBox::showPopup();
}

void ComboBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> code = CharacterCode(*event)) {
        if (session_.run([this, &code] { return comboBox_.raiseKeyPress(*code); }) == 0) {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void ComboBoxWidget::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

bool ComboBoxWidget::itemsMatch() const {
    const std::vector<std::string>& items = comboBox_.items();
    if (count() != static_cast<int>(items.size())) {
        return false;
    }
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) != ToQString(items[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

}  // namespace tarvoline
