#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/SampleForm.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/Twips.h"

namespace tarvoline::test {

namespace {

// Shown and active, so that clicks and keys move the focus as they do for a person.
bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Clicks a widget the way a person does; a disabled one would swallow the click silently.
void Click(QWidget& widget) {
    QVERIFY2(widget.isEnabled(), qPrintable(widget.objectName()));
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

// The log without focus events, for the tests that are not about focus.
std::vector<std::string> Filtered(const std::vector<std::string>& log) {
    std::vector<std::string> kept;
    for (const std::string& entry : log) {
        if (entry.find("GotFocus") == std::string::npos &&
            entry.find("Validate") == std::string::npos) {
            kept.push_back(entry);
        }
    }
    return kept;
}

QString FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QString() : focused->objectName();
}

// Answers the next message box that opens, as the user would with Esc.
void CloseNextMessageBox() {
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
}

}  // namespace

class FormWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { DropOffscreenRaiseWarning(); }

    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("main window width") << 7695 << 96 << 513;
        QTest::newRow("skip box width") << 1695 << 96 << 113;
        QTest::newRow("just under half a pixel") << 7 << 96 << 0;
        QTest::newRow("just over half a pixel") << 8 << 96 << 1;
        QTest::newRow("row height at 120 dpi") << 310 << 120 << 26;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, dpi);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips, dpi), pixels);
    }

    void everyControlBecomesItsWidgetInPlace() {
        SampleForm form;
        FormWindow window(form);
        QCOMPARE(window.windowTitle(), QStringLiteral("Sample"));
        QCOMPARE(window.size(), QSize(320, 240));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

        auto* frame = window.findChild<QGroupBox*>("fraInput");
        QVERIFY(frame != nullptr);
        QCOMPARE(frame->title(), QStringLiteral("入力"));
        QCOMPARE(frame->geometry(), QRect(8, 32, 304, 136));
        auto* count = window.findChild<QLineEdit*>("txtCount");
        QVERIFY(count != nullptr);
        QCOMPARE(count->parentWidget(), frame);
        QCOMPARE(count->geometry(), QRect(72, 24, 41, 20));
        QCOMPARE(count->text(), QStringLiteral("1"));
        QCOMPARE(count->maxLength(), 3);
        QVERIFY(count->alignment() & Qt::AlignRight);
        QVERIFY(window.findChild<QComboBox*>("cmbPath_0")->isEditable());
        QVERIFY(!window.findChild<QComboBox*>("cmbList")->isEditable());
        QCOMPARE(window.findChild<QComboBox*>("cmbList")->currentText(), QStringLiteral("一"));
        QCOMPARE(window.findChild<QCheckBox*>("chkSkip_0")->text(),
                 QStringLiteral("今回は作成しない"));
        QVERIFY(window.findChild<QRadioButton*>("optKind_0")->isChecked());
        QVERIFY(!window.findChild<QRadioButton*>("optKind_1")->isChecked());
        QCOMPARE(window.findChild<QLabel*>("lblNote")->text(), QStringLiteral("注"));
        auto* recent = window.findChild<QListWidget*>("lstRecent");
        QVERIFY(recent != nullptr);
        QVERIFY(recent->isHidden());
        for (auto* button : window.findChildren<QPushButton*>()) {
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
    }

    void userActionsReachTheModel() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));

        Click(Find<QPushButton>(window, "cmdGo"));
        Click(Find<QCheckBox>(window, "chkSkip_0"));
        Click(Find<QRadioButton>(window, "optKind_1"));
        auto& list = Find<QComboBox>(window, "cmbList");
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        auto& path = Find<QComboBox>(window, "cmbPath_0");
        path.setFocus();
        QTest::keyClicks(&path, "/tmp");
        auto& count = Find<QLineEdit>(window, "txtCount");
        count.setFocus();
        QTest::keyClick(&count, Qt::Key_End);
        QTest::keyClick(&count, Qt::Key_2);

        QCOMPARE(Filtered(form.log),
                 (std::vector<std::string>{"cmdGo Click", "chkSkip Click 1", "optKind1 Click",
                                           "cmbList Click 二", "txtCount Change 12"}));
        QCOMPARE(form.chkSkip.value(), 1);
        QVERIFY(form.optKind1.value());
        QVERIFY(!form.optKind0.value());
        QVERIFY(!Find<QRadioButton>(window, "optKind_0").isChecked());
        QCOMPARE(form.cmbList.listIndex(), 1);
        QCOMPARE(form.cmbPath.text(), std::string("/tmp"));
        QCOMPARE(form.cmbPath.listIndex(), -1);
        QCOMPARE(form.txtCount.text(), std::string("12"));
    }

    void modelChangesShowWithoutComingBack() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));

        form.chkSkip.setValue(1);
        form.optKind1.setValue(true);
        form.cmbList.setListIndex(2);
        form.txtCount.setText("7");
        form.cmbPath.addItem("/srv");
        form.cmbPath.setListIndex(0);
        form.cmdGo.setEnabled(false);
        form.lblNote.setCaption("注意");
        form.chkSkip.setTop(1440);
        form.txtHidden.setVisible(true);
        form.lstRecent.addItem("/home", 0);

        // Each handler ran once, from the model itself: no widget sent a change back.
        QCOMPARE(Filtered(form.log),
                 (std::vector<std::string>{"chkSkip Click 1", "optKind1 Click", "cmbList Click 三",
                                           "txtCount Change 7"}));
        QVERIFY(Find<QCheckBox>(window, "chkSkip_0").isChecked());
        QVERIFY(Find<QRadioButton>(window, "optKind_1").isChecked());
        QVERIFY(!Find<QRadioButton>(window, "optKind_0").isChecked());
        QCOMPARE(Find<QComboBox>(window, "cmbList").currentIndex(), 2);
        QCOMPARE(Find<QLineEdit>(window, "txtCount").text(), QStringLiteral("7"));
        QCOMPARE(Find<QComboBox>(window, "cmbPath_0").currentText(), QStringLiteral("/srv"));
        QVERIFY(!Find<QPushButton>(window, "cmdGo").isEnabled());
        QCOMPARE(Find<QLabel>(window, "lblNote").text(), QStringLiteral("注意"));
        QCOMPARE(Find<QCheckBox>(window, "chkSkip_0").y(), 96);
        QVERIFY(Find<QLineEdit>(window, "txtHidden").isVisible());
        QCOMPARE(Find<QListWidget>(window, "lstRecent").item(0)->text(), QStringLiteral("/home"));
    }

    void anOptionPairCanShowNeitherSelected() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));

        form.optKind0.setValue(false);
        QVERIFY(!Find<QRadioButton>(window, "optKind_0").isChecked());
        QVERIFY(!Find<QRadioButton>(window, "optKind_1").isChecked());

        // The pair stays exclusive afterwards.
        Click(Find<QRadioButton>(window, "optKind_1"));
        Click(Find<QRadioButton>(window, "optKind_0"));
        QVERIFY(form.optKind0.value());
        QVERIFY(!form.optKind1.value());
        QVERIFY(Find<QRadioButton>(window, "optKind_0").isChecked());
        QVERIFY(!Find<QRadioButton>(window, "optKind_1").isChecked());
    }

    void aRewrittenTextShowsTheModelsText() {
        SampleForm form;
        form.txtCount.onChange = [&form] {
            if (form.txtCount.text().size() > 2) {
                form.txtCount.setText("");
            }
        };
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        auto& count = Find<QLineEdit>(window, "txtCount");
        count.setFocus();
        QTest::keyClick(&count, Qt::Key_End);
        QTest::keyClicks(&count, "23");
        QCOMPARE(form.txtCount.text(), std::string());
        QCOMPARE(count.text(), QString());
    }

    void droppedKeysEnterNothing() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        auto& count = Find<QLineEdit>(window, "txtCount");
        count.setFocus();
        QTest::keyClick(&count, Qt::Key_End);
        QTest::keyClicks(&count, "a-2 .");
        QCOMPARE(count.text(), QStringLiteral("12"));

        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(&count, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&count, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(count.text(), QStringLiteral("12"));

        QTest::keyClicks(&count, "345");
        QCOMPARE(count.text(), QStringLiteral("123"));
        QTest::keyClick(&count, Qt::Key_Backspace);
        QCOMPARE(form.txtCount.text(), std::string("12"));

        // The context menu's Paste is a change of the text, not a key press.
        count.selectAll();
        count.paste();
        QCOMPARE(form.txtCount.text(), std::string("99"));
    }

    void theInputMethodIsOffForANumberField() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        auto& count = Find<QLineEdit>(window, "txtCount");
        count.setFocus();
        QVERIFY(!count.inputMethodQuery(Qt::ImEnabled).toBool());
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(&count, &query);
        QVERIFY(!query.value(Qt::ImEnabled).toBool());
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(QStringLiteral("１２"));
        QApplication::sendEvent(&count, &composed);
        QCOMPARE(count.text(), QStringLiteral("1"));
        QVERIFY(Find<QComboBox>(window, "cmbPath_0").inputMethodQuery(Qt::ImEnabled).toBool());
    }

    void tabVisitsTheControlsInTheirFocusOrder() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        QCOMPARE(FocusedName(), QStringLiteral("optKind_0"));
        QStringList visited;
        for (int stop = 0; stop < 7; ++stop) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusedName();
        }
        // Labels, frames and hidden controls take no stop; the pair takes one.
        QCOMPARE(visited, (QStringList{"txtCount", "cmbPath_0", "chkSkip_0", "cmbList", "cmdGo",
                                       "cmdCancel", "optKind_0"}));

        // The pair's stop is its selected button; a disabled control takes none.
        form.optKind1.setValue(true);
        form.chkSkip.setEnabled(false);
        form.setFocus(form.cmbPath);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedName(), QStringLiteral("cmbList"));
        form.setFocus(form.txtCount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedName(), QStringLiteral("optKind_1"));
    }

    void leavingAControlValidatesItBeforeTheNextGetsTheFocus() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        form.setFocus(form.txtCount);
        QCOMPARE(FocusedName(), QStringLiteral("txtCount"));
        form.log.clear();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Click(Find<QPushButton>(window, "cmdGo"));
        QCOMPARE(form.log,
                 (std::vector<std::string>{"txtCount Validate", "cmbPath_0 GotFocus",
                                           "cmbPath_0 Validate", "cmdGo GotFocus", "cmdGo Click"}));
        QCOMPARE(form.focused(), &form.cmdGo);
    }

    void aValidateThatSendsTheFocusBackKeepsIt() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        form.refuseLeavingCount = true;
        form.setFocus(form.txtCount);
        form.log.clear();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Click(Find<QPushButton>(window, "cmdGo"));
        Click(Find<QCheckBox>(window, "chkSkip_0"));
        auto& list = Find<QComboBox>(window, "cmbList");
        Click(list);
        // The controls the user aimed at were neither reached, pressed nor opened.
        QCOMPARE(form.log, (std::vector<std::string>{"txtCount Validate", "txtCount Validate",
                                                     "txtCount Validate", "txtCount Validate"}));
        QVERIFY(!list.view()->isVisible());
        QCOMPARE(FocusedName(), QStringLiteral("txtCount"));
        QCOMPARE(form.focused(), &form.txtCount);
        QCOMPARE(form.chkSkip.value(), 0);
        QVERIFY(!Find<QCheckBox>(window, "chkSkip_0").isChecked());
        QVERIFY(!Find<QPushButton>(window, "cmdGo").isDown());

        form.refuseLeavingCount = false;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(form.log.back(), std::string("cmbPath_0 GotFocus"));
    }

    void aFocusMoveTheModelCausesRaisesNothing() {
        SampleForm form;
        form.chkSkip.onClick = [&form] {
            form.log.push_back("chkSkip Click");
            form.chkSkip.setEnabled(false);
        };
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        form.setFocus(form.chkSkip);
        form.log.clear();

        // Disabling the focused box makes Qt move the focus on, inside the model's handler.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(FocusedName(), QStringLiteral("cmbList"));
        QCOMPARE(form.log, std::vector<std::string>{"chkSkip Click"});
        QCOMPARE(form.focused(), &form.cmbList);
    }

    void aMessageBoxDuringValidateStillSendsTheFocusBack() {
        SampleForm form;
        form.txtCount.onValidate = [&form] {
            form.log.push_back("txtCount Validate");
            CloseNextMessageBox();
            QMessageBox::information(QApplication::activeWindow(), "Tarvoline", "範囲外");
            form.setFocus(form.txtCount);
        };
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        form.setFocus(form.txtCount);
        form.log.clear();

        Click(Find<QCheckBox>(window, "chkSkip_0"));
        QCOMPARE(form.log, std::vector<std::string>{"txtCount Validate"});
        QVERIFY(ShowActive(window));
        QCOMPARE(FocusedName(), QStringLiteral("txtCount"));
        QCOMPARE(form.chkSkip.value(), 0);
    }

    void aMessageBoxOrAPopupTakingTheFocusIsNoValidate() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        form.setFocus(form.txtCount);
        form.log.clear();

        CloseNextMessageBox();
        QMessageBox::information(&window, "Tarvoline", "お知らせ");
        QVERIFY(ShowActive(window));
        QCOMPARE(FocusedName(), QStringLiteral("txtCount"));

        auto& list = Find<QComboBox>(window, "cmbList");
        form.setFocus(form.cmbList);
        list.showPopup();
        QTRY_VERIFY(list.view()->isVisible());
        list.hidePopup();
        QVERIFY(ShowActive(window));
        QCOMPARE(FocusedName(), QStringLiteral("cmbList"));
        QCOMPARE(form.log, std::vector<std::string>{});
    }

    void aDropDownThatRefillsTheListKeepsTheTextBeingTyped() {
        SampleForm form;
        form.recent = {"/srv/a", "", "/srv/b"};
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        auto& path = Find<QComboBox>(window, "cmbPath_0");
        form.setFocus(form.cmbPath);
        QTest::keyClicks(&path, "abc");
        QTest::keyClick(&path, Qt::Key_Left);
        QTest::keyClick(&path, Qt::Key_Left);

        QTest::keyClick(&path, Qt::Key_F4);
        QTRY_VERIFY(path.view()->isVisible());
        QCOMPARE(Filtered(form.log), std::vector<std::string>{"cmbPath DropDown"});
        QCOMPARE(path.count(), 3);
        QCOMPARE(path.itemText(2), QStringLiteral("/srv/b"));
        QCOMPARE(path.currentText(), QStringLiteral("abc"));
        QCOMPARE(path.lineEdit()->cursorPosition(), 1);
        QCOMPARE(form.cmbPath.text(), std::string("abc"));

        // Choosing a line makes it the row's text.
        QAbstractItemView& lines = *path.view();
        QTest::mouseClick(lines.viewport(), Qt::LeftButton, {},
                          lines.visualRect(lines.model()->index(0, 0)).center());
        QCOMPARE(form.cmbPath.listIndex(), 0);
        QCOMPARE(form.cmbPath.text(), std::string("/srv/a"));
        QCOMPARE(path.currentText(), QStringLiteral("/srv/a"));
    }

    void escapePressesTheCancelButtonAndEnterNone() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        form.setFocus(form.cmbPath);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        form.setFocus(form.txtCount);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Filtered(form.log), std::vector<std::string>{"cmdCancel Click"});
    }

    void theCloseBoxUnloadsTheModelsCloseDoesNot() {
        SampleForm form;
        FormWindow window(form);
        QVERIFY(ShowActive(window));
        window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(Filtered(form.log), std::vector<std::string>{"Unload"});

        SampleForm closedByModel;
        FormWindow other(closedByModel);
        QVERIFY(ShowActive(other));
        closedByModel.close();
        QVERIFY(!other.isVisible());
        QCOMPARE(Filtered(closedByModel.log), std::vector<std::string>{});
    }
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FormWindowTest)
#include "FormWindowTest.moc"
