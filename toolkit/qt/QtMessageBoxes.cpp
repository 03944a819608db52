#include "toolkit/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/qt/QtProgramEnd.h"

namespace tarvoline {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButton first;
    // Also what Esc and the close box answer.
    QMessageBox::StandardButton second;
    MessageAnswer firstAnswer;
    MessageAnswer otherAnswer;
};

ButtonSet ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return {QMessageBox::Ok, QMessageBox::Cancel, MessageAnswer::Ok, MessageAnswer::Cancel};
        case MessageButtons::YesNo:
            return {QMessageBox::Yes, QMessageBox::No, MessageAnswer::Yes, MessageAnswer::No};
        case MessageButtons::RetryCancel:
            return {QMessageBox::Retry, QMessageBox::Cancel, MessageAnswer::Retry,
                    MessageAnswer::Cancel};
        case MessageButtons::Ok:
            break;
    }
    return {QMessageBox::Ok, QMessageBox::NoButton, MessageAnswer::Ok, MessageAnswer::Ok};
}

}  // namespace

MessageAnswer QtMessageBoxes::show(const MessageRequest& request) {
    if (QtProgramEnd::ending()) {
        throw EndRequested();
    }
    const ButtonSet set = ButtonsOf(request.buttons);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Tarvoline"));
    // A path in the text is shown as it is, never read as markup; a CR LF is one line break.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text).replace(QStringLiteral("\r\n"), "\n"));
    box.setIcon(IconOf(request.icon));
    QMessageBox::StandardButtons buttons = set.first;
    if (set.second != QMessageBox::NoButton) {
        buttons |= set.second;
    }
    box.setStandardButtons(buttons);
    box.setDefaultButton(set.first);
    box.setEscapeButton(set.second != QMessageBox::NoButton ? set.second : set.first);
    box.exec();
    // Closed by the end, not by the user: there is no answer to go on with.
    if (QtProgramEnd::ending()) {
        throw EndRequested();
    }
    QAbstractButton* clicked = box.clickedButton();
    return clicked != nullptr && box.standardButton(clicked) == set.first ? set.firstAnswer
                                                                          : set.otherAnswer;
}

}  // namespace tarvoline
