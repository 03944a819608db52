#include "toolkit/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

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

// Qt sizes a box by its text and buttons, while the window manager draws the title in a frame
// beside the frame's own icon and buttons: a short text cut the title to "Tar...ne". The box is
// kept wide enough for the title and that frame room, and its text stands clear of the edges.
void MakeRoom(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    // A frame's icon and three buttons, and a free button's width on either side of the title.
    const int frameRoom = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    grid->addItem(new QSpacerItem(title + frameRoom, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(2 * margins.left(), 2 * margins.top(), 2 * margins.right(),
                             margins.bottom());
}

}  // namespace

MessageAnswer QtMessageBoxes::show(const MessageRequest& request) {
    if (QtProgramEnd::ending()) {
        throw EndRequested();
    }
    const ButtonSet set = ButtonsOf(request.buttons);
    // Only a dialog of the program's own is modal while a box is asked for: the picker, whose
    // handlers ask for the box.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = owner_ != nullptr ? owner_ : QApplication::activeWindow();
    }
    QMessageBox box(owner);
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
    MakeRoom(box);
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
