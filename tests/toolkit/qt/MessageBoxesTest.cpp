#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <functional>

#include "engine/MessageKinds.h"
#include "engine/Messages.h"
#include "services/Catalogue.h"
#include "support/OffscreenWarnings.h"
#include "support/ShownTexts.h"
#include "toolkit/qt/QtMessageBoxes.h"
#include "toolkit/qt/QtModalDialogs.h"
#include "toolkit/qt/QtTranslation.h"
#include "ui/form/Button.h"
#include "ui/form/Form.h"
#include "ui/main/MessageKinds.h"
#include "ui/picker/MessageKinds.h"

Q_DECLARE_METATYPE(tarvoline::MessageButtons)
Q_DECLARE_METATYPE(tarvoline::MessageIcon)
Q_DECLARE_METATYPE(tarvoline::MessageAnswer)

namespace tarvoline::test {

namespace {

// How the user answers a box.
enum class Answer { First, Second, Escape, CloseBox };

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    QWidget* parent = nullptr;
};

// Looks at the next box once it is open, then answers it.
void AnswerNextBox(Answer answer, SeenBox& seen) {
    QTimer::singleShot(0, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.modal = box->isModal();
        seen.parent = box->parentWidget();
        const QList<QAbstractButton*> buttons = box->buttons();
        for (QAbstractButton* button : buttons) {
            seen.buttons << button->text();
        }
        seen.defaultButton = box->defaultButton()->text();
        switch (answer) {
            case Answer::First:
                box->defaultButton()->click();
                break;
            case Answer::Second:
                for (QAbstractButton* button : buttons) {
                    if (button != box->defaultButton()) {
                        button->click();
                    }
                }
                break;
            case Answer::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::CloseBox:
                box->close();
                break;
        }
    });
}

// A dialog with one button that closes it, as the picker's Open and Cancel do.
class ClosingDialog : public Form {
  public:
    ClosingDialog()
        : Form("フォルダの指定", 3000, 1500),
          cmdOpen("cmdOpen", -1, nullptr, {240, 240, 975, 375}, "開く(&O)") {
        add(cmdOpen);
        cmdOpen.onClick = [this] {
            log.push_back("cmdOpen Click");
            close();
        };
        onUnload = [this] { log.push_back("Unload"); };
    }
    Button cmdOpen;
    std::vector<std::string> log;
};

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        DropOffscreenRaiseWarning();
        QVERIFY(LoadQtTranslationOfTheCatalogue(*QCoreApplication::instance()));
    }

    // A box of the main window and one of the picker, as the program shows them, in the
    // user's language (tests/toolkit/qt/CMakeLists.txt runs this in English too): their texts
    // are the catalogue's, their buttons Qt's in the same language.
    void theBoxesOfBothWindowsSpeakTheUsersLanguage() {
        const bool english = CatalogueLanguage() == "en";
        QVERIFY(english || CatalogueLanguage() == "ja");
        const QStringList okCancel =
            english ? QStringList{"OK", "Cancel"} : QStringList{"OK", "キャンセル"};
        QtMessageBoxes boxes;
        for (const MessageRequest& request :
             {SingleConfirmationMessage("/tmp/work/20040301"),
              MessageRequest{PickerMessage::FolderMissing,
                             MessageText(PickerMessage::FolderMissing, {"/tmp/missing/"}),
                             MessageButtons::OkCancel, MessageIcon::Stop}}) {
            SeenBox seen;
            AnswerNextBox(Answer::Second, seen);
            QCOMPARE(boxes.show(request), MessageAnswer::Cancel);
            QCOMPARE(seen.text, QString::fromStdString(request.text).replace("\r\n", "\n"));
            QCOMPARE(HoldsJapanese(seen.text), !english);
            QCOMPARE(seen.buttons.size(), okCancel.size());
            for (int i = 0; i < okCancel.size(); ++i) {
                QVERIFY2(seen.buttons[i].startsWith(okCancel[i]),
                         qPrintable(seen.buttons.join(',')));
            }
            QCOMPARE(seen.title, QStringLiteral("Tarvoline"));
        }
    }

    void aBoxShowsItsSetAndGivesTheAnswer_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QMessageBox::Icon>("shownIcon");
        QTest::addColumn<MessageAnswer>("expected");
        const QStringList ok{"OK"};
        const QStringList okCancel{"OK", "キャンセル"};
        const QStringList yesNo{"はい", "いいえ"};
        const QStringList retryCancel{"再試行", "キャンセル"};
        QTest::newRow("OK") << MessageButtons::Ok << MessageIcon::None << int(Answer::First) << ok
                            << QMessageBox::NoIcon << MessageAnswer::Ok;
        QTest::newRow("OK by Esc") << MessageButtons::Ok << MessageIcon::None << int(Answer::Escape)
                                   << ok << QMessageBox::NoIcon << MessageAnswer::Ok;
        QTest::newRow("OK of OK/Cancel")
            << MessageButtons::OkCancel << MessageIcon::None << int(Answer::First) << okCancel
            << QMessageBox::NoIcon << MessageAnswer::Ok;
        QTest::newRow("Cancel of OK/Cancel")
            << MessageButtons::OkCancel << MessageIcon::Stop << int(Answer::Second) << okCancel
            << QMessageBox::Critical << MessageAnswer::Cancel;
        QTest::newRow("Esc on OK/Cancel")
            << MessageButtons::OkCancel << MessageIcon::None << int(Answer::Escape) << okCancel
            << QMessageBox::NoIcon << MessageAnswer::Cancel;
        QTest::newRow("close box on OK/Cancel")
            << MessageButtons::OkCancel << MessageIcon::None << int(Answer::CloseBox) << okCancel
            << QMessageBox::NoIcon << MessageAnswer::Cancel;
        QTest::newRow("Yes") << MessageButtons::YesNo << MessageIcon::Question << int(Answer::First)
                             << yesNo << QMessageBox::Question << MessageAnswer::Yes;
        QTest::newRow("No by Esc")
            << MessageButtons::YesNo << MessageIcon::Question << int(Answer::Escape) << yesNo
            << QMessageBox::Question << MessageAnswer::No;
        QTest::newRow("No by the close box")
            << MessageButtons::YesNo << MessageIcon::Question << int(Answer::CloseBox) << yesNo
            << QMessageBox::Question << MessageAnswer::No;
        QTest::newRow("Retry") << MessageButtons::RetryCancel << MessageIcon::Information
                               << int(Answer::First) << retryCancel << QMessageBox::Information
                               << MessageAnswer::Retry;
        QTest::newRow("Cancel of Retry/Cancel")
            << MessageButtons::RetryCancel << MessageIcon::Information << int(Answer::Second)
            << retryCancel << QMessageBox::Information << MessageAnswer::Cancel;
    }
    void aBoxShowsItsSetAndGivesTheAnswer() {
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageIcon, icon);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        QFETCH(QMessageBox::Icon, shownIcon);
        QFETCH(MessageAnswer, expected);
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        SeenBox seen;
        AnswerNextBox(static_cast<Answer>(answer), seen);
        QtMessageBoxes boxes;
        const MessageAnswer given = boxes.show(
            {EngineMessage::FolderMissing, "'/tmp/<b>x</b>' は存在しません", buttons, icon});

        QCOMPARE(given, expected);
        QCOMPARE(seen.title, QStringLiteral("Tarvoline"));
        QCOMPARE(seen.text, QStringLiteral("'/tmp/<b>x</b>' は存在しません"));
        QCOMPARE(seen.icon, shownIcon);
        QVERIFY(seen.modal);
        QCOMPARE(seen.parent, &window);
        QCOMPARE(seen.buttons.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(seen.buttons[i].startsWith(texts[i]), qPrintable(seen.buttons.join(',')));
        }
        QVERIFY(seen.defaultButton.startsWith(texts.front()));
    }

    void aLineBreakInTheTextIsOneLine() {
        SeenBox seen;
        AnswerNextBox(Answer::First, seen);
        QtMessageBoxes boxes;
        boxes.show({PickerMessage::InvalidAddress, "指定アドレスが無効です\r\n'/nowhere/'"});
        QCOMPARE(seen.text, QStringLiteral("指定アドレスが無効です\n'/nowhere/'"));
    }

    // The window manager's frame puts the title beside an icon and three buttons, with some free
    // room around it.
    void aNarrowBoxShowsItsWholeTitleAndRoomAroundItsText() {
        QRect box;
        QRect text;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown != nullptr);
            box = shown->rect();
            const auto labels = shown->findChildren<QLabel*>();
            for (const QLabel* label : labels) {
                if (label->text() == QStringLiteral("数値を入力して下さい")) {
                    text = label->geometry();
                }
            }
            QVERIFY(
                shown->grab().save(QStringLiteral(TARVOLINE_TEST_OUTPUT_DIR "/messageBox.png")));
            shown->defaultButton()->click();
        });
        QtMessageBoxes boxes;
        boxes.show({MainWindowMessage::NotANumber, "数値を入力して下さい"});

        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QVERIFY2(
            box.width() >= QFontMetrics(titleFont).horizontalAdvance("Tarvoline") + 5 * titleBar,
            qPrintable(QString::number(box.width())));
        const int room = 2 * QApplication::style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.left() >= room && text.top() >= room && box.right() - text.right() >= room,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5 px")
                                .arg(text.left())
                                .arg(text.top())
                                .arg(text.width())
                                .arg(text.height())
                                .arg(box.width())));
    }

    // The focus is nowhere for a moment once a box has closed, as under a window manager that
    // gives it back late: the next box is still the asking window's, placed over it, and a
    // dialog's box is the dialog's.
    void aBoxThatFollowsABoxIsOwnedByTheWindowThatAsked() {
        QWidget window;
        window.setGeometry(40, 60, 500, 400);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QtMessageBoxes boxes;
        boxes.setOwner(window);
        QtModalDialogs dialogs;
        dialogs.setOwner(window);

        struct Owned {
            QWidget* parent = nullptr;
            QWindow* transientParent = nullptr;
            Qt::WindowFlags flags;
            QPoint centre;
        };
        const auto answerAndLook = [](Owned& owned) {
            QTimer::singleShot(0, [&owned] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                owned = {box->parentWidget(), box->windowHandle()->transientParent(),
                         box->windowFlags(), box->geometry().center()};
                box->defaultButton()->click();
            });
        };
        const auto leaveNoActiveWindow = [] {
            QApplication::setActiveWindow(nullptr);
            QCOMPARE(QApplication::activeWindow(), nullptr);
        };
        Owned first;
        Owned second;
        answerAndLook(first);
        boxes.show({EngineMessage::Confirmation, "作成しますか？", MessageButtons::OkCancel});
        leaveNoActiveWindow();
        answerAndLook(second);
        boxes.show({EngineMessage::AlreadyThere, "'/tmp/20040301' は既に存在します"});

        for (const Owned* owned : {&first, &second}) {
            QCOMPARE(owned->parent, &window);
            QCOMPARE(owned->transientParent, window.windowHandle());
            QCOMPARE(owned->flags & Qt::WindowType_Mask, Qt::Dialog);
            QVERIFY(
                !(owned->flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QVERIFY2(
                (owned->centre - window.geometry().center()).manhattanLength() < 40,
                qPrintable(QStringLiteral("%1,%2").arg(owned->centre.x()).arg(owned->centre.y())));
        }

        ClosingDialog picker;
        Owned inPicker;
        QWidget* pickerWindow = nullptr;
        picker.cmdOpen.onClick = [&] {
            pickerWindow = QApplication::activeModalWidget();
            answerAndLook(first);
            boxes.show({PickerMessage::InvalidAddress, "指定アドレスが無効です"});
            leaveNoActiveWindow();
            answerAndLook(inPicker);
            boxes.show({PickerMessage::InvalidAddress, "指定アドレスが無効です"});
            picker.close();
        };
        QTimer::singleShot(0, [] {
            QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton*>("cmdOpen"),
                              Qt::LeftButton);
        });
        dialogs.showModal(picker);
        QVERIFY(pickerWindow != nullptr);
        QCOMPARE(first.parent, pickerWindow);
        QCOMPARE(inPicker.parent, pickerWindow);
    }

    void aModalDialogReturnsOnceItClosed() {
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QtModalDialogs dialogs;
        dialogs.setOwner(owner);

        ClosingDialog byModel;
        QWidget* shownOver = nullptr;
        QTimer::singleShot(0, [&shownOver] {
            QWidget* dialog = QApplication::activeModalWidget();
            shownOver = dialog->parentWidget();
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOpen"), Qt::LeftButton);
        });
        dialogs.showModal(byModel);
        QCOMPARE(shownOver, &owner);
        QCOMPARE(byModel.log, std::vector<std::string>{"cmdOpen Click"});

        ClosingDialog byCloseBox;
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        dialogs.showModal(byCloseBox);
        QCOMPARE(byCloseBox.log, std::vector<std::string>{"Unload"});
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::MessageBoxesTest)
#include "MessageBoxesTest.moc"
