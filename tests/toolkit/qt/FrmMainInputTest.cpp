#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>
#include <QtTest>

#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/RealMainWindow.h"

namespace tarvoline::test {

namespace {

QString FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QString() : focused->objectName();
}

// A press and a release in the middle of widget, through the window system as a pointer makes
// them, at a time in milliseconds after the clicks before it. The time is what tells a double
// click, so each call names its own.
void ClickAt(QWidget& widget, int millisecondsLater) {
    QVERIFY2(widget.isEnabled(), qPrintable(widget.objectName()));
    QWindow& window = *widget.window()->windowHandle();
    const QPointF global = widget.mapToGlobal(QPointF(widget.rect().center()));
    const QPointF local = window.mapFromGlobal(global);
    QTest::lastMouseTimestamp += millisecondsLater;
    qt_handleMouseEvent(&window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, {}, QTest::lastMouseTimestamp);
    qt_handleMouseEvent(&window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, {}, QTest::lastMouseTimestamp + 40);
    QTest::lastMouseTimestamp += 40;
}

// The wheel turned one notch down over widget, as the window system delivers it.
void TurnWheelOver(QWidget& widget) {
    const QPointF centre(widget.rect().center());
    QWheelEvent wheel(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(&widget, &wheel);
}

// The main window is shown with another window in front of it, holding the focus.
class OtherWindowInFront {
  public:
    OtherWindowInFront() {
        other.setObjectName("otherWindow");
        other.show();
        other.activateWindow();
    }
    QWidget other;
};

}  // namespace

// The real main window answers the keyboard and the mouse as a native window does.
class FrmMainInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { DropOffscreenRaiseWarning(); }
    void init() { QVERIFY(folder.isValid()); }
    void cleanup() { QFile::remove(folder.path() + "/Tarvoline.ini"); }

    void anArrowKeySelectsTheButtonOfThePairItReaches() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        auto& timeFormat = Find<QComboBox>(*run.window, "cmbTimeFormat");
        auto& row = Find<QComboBox>(*run.window, "cmbPath_0");
        row.setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(&row, "/date/only");

        run.form->setFocus(run.form->OptDateTime(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(FocusedName(), QStringLiteral("OptDateTime_1"));
        QVERIFY(run.form->OptDateTime(1).value());
        QVERIFY(Find<QRadioButton>(*run.window, "OptDateTime_1").isChecked());
        // The mode's rules ran: its own rows came in and the time layout is offered.
        QCOMPARE(row.currentText(), QString());
        QVERIFY(timeFormat.isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QVERIFY(run.form->OptDateTime(0).value());
        QCOMPARE(row.currentText(), QStringLiteral("/date/only"));
        QVERIFY(!timeFormat.isEnabled());

        run.form->setFocus(run.form->optDir(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(FocusedName(), QStringLiteral("optDir_1"));
        QVERIFY(run.form->optDir(1).value());
        QVERIFY(!run.form->optDir(0).value());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(FocusedName(), QStringLiteral("optDir_0"));
        QVERIFY(run.form->optDir(0).value());
        QVERIFY(run.form->OptDateTime(0).value());
    }

    void escClosesAnOpenListAndOnlyThenEndsTheProgram() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        auto& row = Find<QComboBox>(*run.window, "cmbPath_1");
        run.form->setFocus(run.form->cmbPath(1));
        QTest::keyClick(run.window->windowHandle(), Qt::Key_F4);
        QTRY_VERIFY(row.view()->isVisible());
        // The key goes where a keyboard sends it: to the window holding the focus, the list.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QVERIFY(!row.view()->isVisible());
        QCOMPARE(run.programEnd.ends, 0);
        QVERIFY(run.window->isVisible());

        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        QCOMPARE(FocusedName(), QStringLiteral("cmbPath_1"));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QCOMPARE(run.programEnd.ends, 1);
    }

    void clicksInQuickSuccessionEachCount() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        ClickAt(Find<QCheckBox>(*run.window, "chkKugiriYMD"), 1000);
        ClickAt(Find<QCheckBox>(*run.window, "chkAutoNum"), 150);
        QCOMPARE(run.form->chkKugiriYMD.value(), 1);
        QCOMPARE(run.form->chkAutoNum.value(), 1);
        // A second click on the same box 150 ms later is a double click to Qt; it toggles too.
        ClickAt(Find<QCheckBox>(*run.window, "chkKugiriYMD"), 1000);
        QCOMPARE(run.form->chkKugiriYMD.value(), 0);
        ClickAt(Find<QCheckBox>(*run.window, "chkKugiriYMD"), 150);
        QCOMPARE(run.form->chkKugiriYMD.value(), 1);
        QVERIFY(Find<QCheckBox>(*run.window, "chkKugiriYMD").isChecked());

        // 時・分・秒 ticks 日付・時間 by its rule; a click on that box 0.3 s later takes the tick
        // away again, so the box ends as it began although both clicks counted.
        ClickAt(Find<QRadioButton>(*run.window, "OptDateTime_1"), 1000);
        ClickAt(Find<QCheckBox>(*run.window, "chkKugiriHMS"), 1000);
        ClickAt(Find<QCheckBox>(*run.window, "chkKugiriDT"), 300);
        QCOMPARE(run.form->chkKugiriHMS.value(), 1);
        QCOMPARE(run.form->chkKugiriDT.value(), 0);
        QVERIFY(!Find<QCheckBox>(*run.window, "chkKugiriDT").isChecked());
    }

    void aClickIntoTheInactiveWindowValidatesBeforeItActs() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        QTest::mouseClick(&Find<QCheckBox>(*run.window, "chkAutoNum"), Qt::LeftButton);
        auto& end = Find<QLineEdit>(*run.window, "txtAutoNum_1");
        run.form->setFocus(run.form->txtAutoNum(1));
        QTest::keyClick(&end, Qt::Key_0);
        OtherWindowInFront front;
        QVERIFY(QTest::qWaitForWindowActive(&front.other));

        ClickAt(Find<QCheckBox>(*run.window, "chkKugiriYMD"), 1000);
        QCOMPARE(run.boxes.shown().size(), std::size_t{1});
        QCOMPARE(run.boxes.shown().front().text,
                 std::string("終了番号は開始番号以上の値を指定して下さい"));
        QCOMPARE(run.form->chkKugiriYMD.value(), 0);
        QCOMPARE(run.form->txtAutoNum(1).text(), std::string("1"));
        QCOMPARE(run.form->focused(), &run.form->txtAutoNum(1));
        QCOMPARE(run.form->cmbKugiri.enabled(), false);
    }

    void aPathTypedBeforeBrowsingFromTheInactiveWindowReachesTheRecentList() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        auto& row = Find<QComboBox>(*run.window, "cmbPath_2");
        run.form->setFocus(run.form->cmbPath(2));
        QTest::keyClicks(&row, "/typed/path");
        OtherWindowInFront front;
        QVERIFY(QTest::qWaitForWindowActive(&front.other));

        std::string recentWhenThePickerOpened;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                recentWhenThePickerOpened = run.form->lstPath(0).item(0);
                dialog->reject();
            }
        });
        poll.start();
        // The picker opens on a folder that does not exist: its message is answered OK.
        run.boxes.then(MessageAnswer::Ok);
        ClickAt(Find<QPushButton>(*run.window, "cmdDirSearch_2"), 1000);
        QCOMPARE(recentWhenThePickerOpened, std::string("/typed/path"));
    }

    void enterPressesTheFocusedButtonAndNoOther() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        for (Control* control : std::initializer_list<Control*>{
                 &run.form->cmbPath(0), &run.form->chkAutoExit, &run.form->cmbDateFormat}) {
            run.form->setFocus(*control);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        }
        QVERIFY(run.boxes.shown().empty());

        run.form->setFocus(run.form->cmdExec);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(run.boxes.shown().size(), std::size_t{1});
        QCOMPARE(run.boxes.shown().back().text, std::string("フォルダが指定されていません"));
    }

    void theWheelTurnsOnlyTheComboBoxThatHasTheFocus() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        run.form->setFocus(run.form->chkAutoExit);
        auto& dateFormat = Find<QComboBox>(*run.window, "cmbDateFormat");
        TurnWheelOver(dateFormat);
        QCOMPARE(run.form->cmbDateFormat.listIndex(), 0);
        QCOMPARE(dateFormat.currentIndex(), 0);
        QCOMPARE(FocusedName(), QStringLiteral("chkAutoExit"));

        run.form->setFocus(run.form->cmbDateFormat);
        TurnWheelOver(dateFormat);
        QCOMPARE(run.form->cmbDateFormat.listIndex(), 1);
    }

  private:
    QTemporaryDir folder;
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FrmMainInputTest)
#include "FrmMainInputTest.moc"
