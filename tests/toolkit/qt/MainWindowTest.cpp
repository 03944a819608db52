#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include "support/OffscreenWarnings.h"
#include "support/ShownTexts.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/JapaneseFonts.h"
#include "ui/main/FrmMainControls.h"

namespace tarvoline::test {

namespace {

// The main window as the Load event leaves it.
class LoadedMainWindow {
  public:
    LoadedMainWindow() {
        form.completeLayout();
        window = std::make_unique<FormWindow>(form);
    }

    FrmMainControls form;
    std::unique_ptr<FormWindow> window;
};

QString FocusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QString() : focused->objectName();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        DropOffscreenRaiseWarning();
        UseJapaneseFonts();
    }

    void tabVisitsTheRowsRowByRow() {
        LoadedMainWindow main;
        QWidget& window = *main.window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList expected{"OptDateTime_0", "optDir_0"};
        for (int row = 0; row < FrmMainControls::kRowCount; ++row) {
            expected << QStringLiteral("cmbPath_%1").arg(row)
                     << QStringLiteral("cmdDirSearch_%1").arg(row)
                     << QStringLiteral("chkMakeDir_%1").arg(row);
        }
        // The disabled controls of the first state take no stop.
        expected << "cmbDateFormat"
                 << "cmbSetDate"
                 << "chkAutoNum"
                 << "chkKugiriYMD"
                 << "chkWindowOpen"
                 << "chkAutoExit"
                 << "cmbLabel"
                 << "cmdExec"
                 << "cmdCancel"
                 << "cmdHstClear"
                 << "OptDateTime_0";
        QStringList visited{FocusedName()};
        while (visited.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusedName();
        }
        QCOMPARE(visited, expected);
    }

    void everyControlIsNamedAsAPersonReadsIt_data() {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("first path row") << "cmbPath_0"
                                        << "作成場所を指定 1";
        QTest::newRow("last path row") << "cmbPath_4"
                                       << "作成場所を指定 5";
        QTest::newRow("a browse button") << "cmdDirSearch_2"
                                         << "参照 3";
        QTest::newRow("a skip box") << "chkMakeDir_0"
                                    << "今回は作成しない 1";
        QTest::newRow("an option button") << "OptDateTime_1"
                                          << "日付＋時間で作成 (J)";
        QTest::newRow("a list beside its label") << "cmbDateFormat"
                                                 << "日付形式";
        QTest::newRow("the date choice") << "cmbSetDate"
                                         << "日付指定";
        QTest::newRow("a list under its label") << "cmbKugiri"
                                                << "区切り文字";
        QTest::newRow("a frame") << "Frame3"
                                 << "区切り";
        QTest::newRow("a button") << "cmdExec"
                                  << "実行";
        QTest::newRow("the label under its caption") << "cmbLabel"
                                                     << "名前 (N)";
    }
    void everyControlIsNamedAsAPersonReadsIt() {
        QFETCH(QString, objectName);
        QFETCH(QString, accessibleName);
        LoadedMainWindow main;
        auto* widget = main.window->findChild<QWidget*>(objectName);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->accessibleName(), accessibleName);
    }

    void aLabelLeadsToTheListItNames() {
        LoadedMainWindow main;
        QCOMPARE(main.window->findChild<QLabel*>("Label3")->buddy(),
                 main.window->findChild<QComboBox*>("cmbDateFormat"));
        QCOMPARE(main.window->findChild<QLabel*>("Label2")->buddy(),
                 main.window->findChild<QComboBox*>("cmbKugiri"));
        QCOMPARE(main.window->findChild<QLabel*>("lblDate")->buddy(), nullptr);
        QCOMPARE(main.window->findChild<QLabel*>("lblLabel")->buddy(),
                 main.window->findChild<QComboBox*>("cmbLabel"));
    }

    void theLayoutsFacesResolveToTheIpaFonts() {
        LoadedMainWindow main;
        const QWidget& dateFormat = *main.window->findChild<QComboBox*>("cmbDateFormat");
        QCOMPARE(QFontInfo(dateFormat.font()).family(), QStringLiteral("IPAGothic"));
        QCOMPARE(QFontInfo(dateFormat.font()).pointSize(), 9);
        const QWidget& exec = *main.window->findChild<QWidget*>("cmdExec");
        QCOMPARE(QFontInfo(exec.font()).family(), QStringLiteral("IPAPGothic"));
    }

    // Written to the build folder, to be looked at.
    // Run in each language (tests/toolkit/qt/CMakeLists.txt).
    void everyCaptionFitsItsBox() {
        LoadedMainWindow main;
        QWidget& window = *main.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.grab().save(ScreenshotPath("frmMain")));
        const QStringList faults = CaptionsThatDoNotFit(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(' ')));
    }
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::MainWindowTest)
#include "MainWindowTest.moc"
