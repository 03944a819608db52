#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <vector>

#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/RealMainWindow.h"
#include "toolkit/qt/JapaneseFonts.h"

namespace tarvoline::test {

namespace {

QString KindOf(const QWidget& widget) {
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        return list->isEditable() ? "editable combo box" : "list-only combo box";
    }
    const std::pair<const char*, const char*> kinds[] = {{"QRadioButton", "option button"},
                                                         {"QCheckBox", "check box"},
                                                         {"QPushButton", "button"},
                                                         {"QGroupBox", "frame"},
                                                         {"QLineEdit", "text box"},
                                                         {"QListWidget", "list box"},
                                                         {"QLabel", "label"}};
    for (const auto& [className, kind] : kinds) {
        if (widget.inherits(className)) {
            return kind;
        }
    }
    return widget.metaObject()->className();
}

QString ContainerOf(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return parent == widget.window() ? QStringLiteral("window") : parent->objectName();
}

QString CaptionOf(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        return frame->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        return list->currentText();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
        return box->text();
    }
    return {};
}

QString FontOf(const QWidget& widget) {
    const QFontInfo font(widget.font());
    return QStringLiteral("%1 %2").arg(font.family()).arg(font.pointSize());
}

// What differs from a control's plain first state: visible, enabled, unchecked.
QString StateOf(const QWidget& widget) {
    QStringList state;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button != nullptr && button->isChecked()) {
        state << (qobject_cast<const QRadioButton*>(button) != nullptr ? "selected" : "checked");
    }
    if (!widget.isEnabled()) {
        state << "disabled";
    }
    if (!widget.isVisibleTo(widget.window())) {
        state << "hidden";
    }
    return state.join(' ');
}

QRect TwipsInPixels(const QRect& twips, const QWidget& widget) {
    const auto x = [&](int t) {
        return static_cast<int>(std::lround(t * widget.logicalDpiX() / 1440.0));
    };
    const auto y = [&](int t) {
        return static_cast<int>(std::lround(t * widget.logicalDpiY() / 1440.0));
    };
    return {x(twips.left()), y(twips.top()), x(twips.width()), y(twips.height())};
}

const QString kWindowFont = QStringLiteral("IPAPGothic 9");
const QString kFixedFont = QStringLiteral("IPAGothic 9");

// The layout as the window shows it at its first start, one line per control.
struct LaidOut {
    QString name;
    QString kind;
    QString container;
    QRect twips;
    QString caption;
    QString state;
    QString font = kWindowFont;
};

std::vector<LaidOut> Layout() {
    std::vector<LaidOut> layout;
    const auto row = [&layout](const QString& name, const char* kind, const char* container,
                               QRect twips, const QString& caption, const QString& state,
                               const QString& font = kWindowFont) {
        layout.push_back({name, kind, container, twips, caption, state, font});
    };
    row("OptDateTime_0", "option button", "window", {360, 240, 1890, 180}, "日付で作成 (&H)",
        "selected");
    row("OptDateTime_1", "option button", "window", {2880, 240, 2130, 180}, "日付＋時間で作成 (&J)",
        "");
    row("Frame1", "frame", "window", {240, 720, 7215, 3375}, "作成場所を指定", "");
    row("optDir_0", "option button", "Frame1", {120, 360, 2295, 180}, "指定場所に作成 (&S)",
        "selected");
    for (int i = 0; i <= 5; ++i) {
        const int top = i == 5 ? 720 : 720 + 370 * i;
        const QString state = i == 5 ? "hidden" : "";
        const QString path = QStringLiteral("cmbPath_%1").arg(i);
        const QString browse = QStringLiteral("cmdDirSearch_%1").arg(i);
        const QString skip = QStringLiteral("chkMakeDir_%1").arg(i);
        row(path, "editable combo box", "Frame1", {480, top, 3975, 300}, "", state);
        row(browse, "button", "Frame1", {4560, top, 615, 310}, "参照", state);
        row(skip, "check box", "Frame1", {5400, top, 1695, 310}, "今回は作成しない", state);
    }
    row("optDir_1", "option button", "Frame1", {120, 2880, 2295, 180}, "デスクトップに作成 (&D)",
        "");
    row("cmdHstClear", "button", "Frame1", {5880, 2760, 1215, 375}, "履歴のクリア", "");
    row("lstPath_0", "list box", "Frame1", {2880, 2880, 1215, 240}, "", "hidden");
    row("lstPath_1", "list box", "Frame1", {4320, 2880, 1215, 240}, "", "hidden");
    row("Frame2", "frame", "window", {240, 4320, 4455, 1935}, "オプション", "");
    row("Label3", "label", "Frame2", {120, 420, 735, 195}, "日付形式", "");
    row("cmbDateFormat", "list-only combo box", "Frame2", {960, 360, 1815, 300}, "年月日", "",
        kFixedFont);
    row("cmbTimeFormat", "list-only combo box", "Frame2", {2880, 360, 1215, 300}, "時分秒",
        "disabled", kFixedFont);
    row("Label1", "label", "Frame2", {120, 900, 735, 195}, "日付指定", "");
    row("cmbSetDate", "list-only combo box", "Frame2", {960, 840, 1815, 300}, "今日の日付", "");
    row("txtDate", "text box", "Frame2", {2880, 840, 615, 300}, "1", "disabled");
    row("lblDate", "label", "Frame2", {3720, 900, 375, 195}, "日前", "disabled");
    row("chkAutoNum", "check box", "Frame2", {120, 1463, 2775, 255}, "フォルダ名の最後に連番を追加",
        "");
    row("txtAutoNum_0", "text box", "Frame2", {2880, 1440, 495, 300}, "1", "disabled");
    row("Label5", "label", "Frame2", {3480, 1500, 255, 195}, "～", "");
    row("txtAutoNum_1", "text box", "Frame2", {3720, 1440, 495, 300}, "", "disabled");
    row("Frame3", "frame", "window", {4800, 4320, 2655, 1935}, "区切り", "");
    row("chkKugiriYMD", "check box", "Frame3", {120, 240, 1215, 255}, "年・月・日", "");
    row("chkKugiriHMS", "check box", "Frame3", {1320, 240, 1095, 255}, "時・分・秒", "disabled");
    row("chkKugiriDT", "check box", "Frame3", {120, 600, 1215, 255}, "日付・時間", "disabled");
    row("chkKugiriAutoNum", "check box", "Frame3", {1320, 600, 1215, 255}, "連番の前", "disabled");
    row("Label2", "label", "Frame3", {240, 1080, 975, 195}, "区切り文字", "");
    row("cmbKugiri", "list-only combo box", "Frame3", {120, 1440, 1695, 300}, "- (ハイフン）",
        "disabled");
    row("lblPreview", "label", "window", {240, 6330, 7215, 210}, "フォルダ名：20040301", "");
    row("chkWindowOpen", "check box", "window", {360, 6600, 3495, 255},
        "作成したフォルダをウィンドウで開く", "checked");
    row("chkAutoExit", "check box", "window", {360, 6960, 3495, 255},
        "フォルダ作成後、自動的に終了する", "checked");
    // The label's box and its caption, in the room between the bottom check boxes and 実行.
    row("lblLabel", "label", "window", {3960, 6630, 1335, 195}, "名前 (&N)", "");
    row("cmbLabel", "editable combo box", "window", {3960, 6840, 1335, 300}, "", "");
    row("cmdExec", "button", "window", {5400, 6840, 855, 375}, "実行", "");
    row("cmdCancel", "button", "window", {6600, 6840, 855, 375}, "終了", "");
    return layout;
}

}  // namespace

// The real main window as the program starts it with no settings file: every control where the
// layout puts it, as it is first shown.
class FrmMainLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        DropOffscreenRaiseWarning();
        UseJapaneseFonts();
    }
    void init() { QVERIFY(folder.isValid()); }
    void cleanup() { QFile::remove(folder.path() + "/Tarvoline.ini"); }

    void theWindowIsAFixedTarvolineWindow() {
        RealMainWindow run(folder.path());
        QCOMPARE(run.window->windowTitle(), QStringLiteral("Tarvoline"));
        QCOMPARE(run.window->size(), TwipsInPixels({0, 0, 7695, 7365}, *run.window).size());
        QCOMPARE(run.window->minimumSize(), run.window->maximumSize());
        const Qt::WindowFlags flags = run.window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void everyControlStandsAsLaidOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("state");
        for (const LaidOut& control : Layout()) {
            QTest::newRow(qPrintable(control.name))
                << control.name << control.kind << control.container << control.twips
                << control.caption << control.font << control.state;
        }
    }
    void everyControlStandsAsLaidOut() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        QFETCH(QString, font);
        QFETCH(QString, state);
        RealMainWindow run(folder.path());
        const auto& widget = Find<QWidget>(*run.window, name.toLatin1().constData());
        QCOMPARE(KindOf(widget), kind);
        QCOMPARE(ContainerOf(widget), container);
        QCOMPARE(widget.geometry(), TwipsInPixels(twips, widget));
        QCOMPARE(CaptionOf(widget), caption);
        QCOMPARE(FontOf(widget), font);
        QCOMPARE(StateOf(widget), state);
    }

    // Nothing is in the window that the layout does not name.
    void theTableNamesEveryControl() {
        RealMainWindow run(folder.path());
        QStringList shown;
        for (const QWidget* widget : run.window->findChildren<QWidget*>()) {
            if (widget->parentWidget() == run.window.get() ||
                qobject_cast<const QGroupBox*>(widget->parentWidget()) != nullptr) {
                shown << widget->objectName();
            }
        }
        QStringList laidOut;
        for (const LaidOut& control : Layout()) {
            laidOut << control.name;
        }
        shown.sort();
        laidOut.sort();
        QCOMPARE(shown, laidOut);
    }

    void theFixedListsHoldTheirItemsInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("date layout")
            << "cmbDateFormat"
            << QStringList{"年月日", "年月", "月日", "年月日(年2桁)", "年月(年2桁)"};
        QTest::newRow("time layout") << "cmbTimeFormat" << QStringList{"時分秒", "時分"};
        QTest::newRow("separator")
            << "cmbKugiri" << QStringList{"- (ハイフン）", "_ (アンダーバー）"};
        QTest::newRow("date choice") << "cmbSetDate"
                                     << QStringList{"今日の日付", "昨日の日付", "明日の日付",
                                                    "「～日前」の日付", "「～日後」の日付"};
    }
    void theFixedListsHoldTheirItemsInOrder() {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        RealMainWindow run(folder.path());
        const auto& list = Find<QComboBox>(*run.window, name.toLatin1().constData());
        QStringList shown;
        for (int i = 0; i < list.count(); ++i) {
            shown << list.itemText(i);
        }
        QCOMPARE(shown, items);
        QCOMPARE(list.currentIndex(), 0);
    }

    void theNumberFieldsTakeThreeSingleByteDigitsRightAligned_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("day count") << "txtDate";
        QTest::newRow("start number") << "txtAutoNum_0";
        QTest::newRow("end number") << "txtAutoNum_1";
    }
    void theNumberFieldsTakeThreeSingleByteDigitsRightAligned() {
        QFETCH(QString, name);
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        run.form->cmbSetDate.setListIndex(3);
        run.form->chkAutoNum.setValue(1);
        auto& field = Find<QLineEdit>(*run.window, name.toLatin1().constData());
        QVERIFY(field.isEnabled());
        QCOMPARE(field.maxLength(), 3);
        QCOMPARE(field.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QVERIFY(!field.testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(field.inputMethodQuery(Qt::ImEnabled), QVariant(false));

        field.setFocus(Qt::MouseFocusReason);
        field.selectAll();
        QTest::keyClicks(&field, "1234");
        QCOMPARE(field.text(), QStringLiteral("123"));
        // What an input method would commit goes nowhere.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("４"));
        QApplication::sendEvent(&field, &commit);
        QCOMPARE(field.text(), QStringLiteral("12"));
        QVERIFY(run.boxes.shown().empty());
    }

  private:
    QTemporaryDir folder;
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FrmMainLayoutTest)
#include "FrmMainLayoutTest.moc"
