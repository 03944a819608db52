#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "cli/UndoRun.h"
#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/RealMainWindow.h"

namespace tarvoline::test {

namespace {

std::string ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString(), std::ios::binary) << text;
}

}  // namespace

// The real main window, wired as the program wires it, driven as a user drives it.
class FrmMainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { DropOffscreenRaiseWarning(); }
    void init() { QVERIFY(folder.isValid()); }
    void cleanup() { QFile::remove(iniPath()); }

    void clicksTypingAndFocusMovesReachTheRules() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        auto& numbering = Find<QCheckBox>(*run.window, "chkAutoNum");
        auto& start = Find<QLineEdit>(*run.window, "txtAutoNum_0");
        auto& end = Find<QLineEdit>(*run.window, "txtAutoNum_1");
        QVERIFY(!start.isEnabled());
        QTest::mouseClick(&numbering, Qt::LeftButton);
        QVERIFY(start.isEnabled());
        QVERIFY(!Find<QWidget>(*run.window, "chkWindowOpen").isEnabled());

        start.setFocus(Qt::OtherFocusReason);
        start.selectAll();
        QTest::keyClicks(&start, "7a");
        QCOMPARE(run.form->txtAutoNum(0).text(), std::string("7"));
        QTest::keyClick(&start, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &end);
        QCOMPARE(end.text(), QString("7"));
        QCOMPARE(Find<QLabel>(*run.window, "lblPreview").text(),
                 QString("フォルダ名：20040301007"));
        QVERIFY(run.boxes.shown().empty());
    }

    void dropDownOffersTheCurrentModesEightEntriesAndKeepsTheText() {
        WriteFile(iniPath(),
                  "[history_path_list0]\r\npath0=/zero\r\npath2=/two\r\n"
                  "[history_path_list1]\r\npath0=/other\r\n");
        RealMainWindow run(folder.path());
        auto& row = Find<QComboBox>(*run.window, "cmbPath_2");
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        row.setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(&row, "typed");
        QCOMPARE(run.form->cmbPath(2).text(), std::string("typed"));
        row.showPopup();
        QCOMPARE(row.count(), 8);
        QCOMPARE(row.itemText(0), QString("/zero"));
        QCOMPARE(row.itemText(1), QString());
        QCOMPARE(row.itemText(2), QString("/two"));
        QCOMPARE(row.currentText(), QString("typed"));
        row.hidePopup();
    }

    void escQuitsAndSavesOnce() {
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        QTest::keyClick(&Find<QWidget>(*run.window, "chkAutoExit"), Qt::Key_Escape);
        QCOMPARE(run.programEnd.ends, 1);
        QVERIFY(ReadFile(iniPath()).find("[history_path0]\r\nOptDir0=True\r\nOptDir1=False\r\n") !=
                std::string::npos);
    }

    void everythingComesBackAfterTheCloseBox() {
        WriteFile(iniPath(),
                  "[history_path_text0]\r\npath1=/date/only\r\n"
                  "[history_path_text1]\r\npath0=/with/time\r\n"
                  "[history_path1]\r\nOptDir0=False\r\nOptDir1=True\r\n"
                  "[option]\r\ndate_time0=False\r\ndate_time1=True\r\ntime_format=1\r\n");
        {
            RealMainWindow run(folder.path());
            QVERIFY(Find<QRadioButton>(*run.window, "OptDateTime_1").isChecked());
            QVERIFY(Find<QRadioButton>(*run.window, "optDir_1").isChecked());
            QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_0").currentText(),
                     QString("/with/time"));
            QVERIFY(Find<QWidget>(*run.window, "cmbTimeFormat").isEnabled());

            QTest::mouseClick(&Find<QWidget>(*run.window, "OptDateTime_0"), Qt::LeftButton);
            QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_1").currentText(),
                     QString("/date/only"));
            QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_0").currentText(), QString());
            QVERIFY(!Find<QWidget>(*run.window, "cmbTimeFormat").isEnabled());
            QTest::mouseClick(&Find<QWidget>(*run.window, "chkKugiriYMD"), Qt::LeftButton);
            run.window->close();
            QCOMPARE(run.programEnd.ends, 1);
        }
        RealMainWindow again(folder.path());
        QVERIFY(Find<QRadioButton>(*again.window, "OptDateTime_0").isChecked());
        QCOMPARE(Find<QComboBox>(*again.window, "cmbPath_1").currentText(), QString("/date/only"));
        QVERIFY(Find<QCheckBox>(*again.window, "chkKugiriYMD").isChecked());
        QTest::mouseClick(&Find<QWidget>(*again.window, "OptDateTime_1"), Qt::LeftButton);
        QCOMPARE(Find<QComboBox>(*again.window, "cmbPath_0").currentText(), QString("/with/time"));
        QVERIFY(Find<QRadioButton>(*again.window, "optDir_1").isChecked());
        QCOMPARE(Find<QComboBox>(*again.window, "cmbTimeFormat").currentIndex(), 1);
    }

    void executeCreatesAndComesBackToTheFront() {
        QTemporaryDir base;
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        QTest::mouseClick(&Find<QWidget>(*run.window, "chkAutoExit"), Qt::LeftButton);
        auto& row = Find<QComboBox>(*run.window, "cmbPath_0");
        row.setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(&row, base.path());
        run.boxes.then(MessageAnswer::Ok);
        QTest::mouseClick(&Find<QWidget>(*run.window, "cmdExec"), Qt::LeftButton);
        QCOMPARE(run.boxes.shown().front().text,
                 "'" + base.path().toStdString() + "/20040301' を作成します");
        QVERIFY(QDir(base.path() + "/20040301").exists());
        QCOMPARE(run.fileManager.opened.size(), std::size_t{1});
        QCOMPARE(run.programEnd.ends, 0);
        QVERIFY(run.window->isVisible());
        QCOMPARE(run.form->lstPath(0).item(0), base.path().toStdString());
    }

    // Each press is a run of its own, and the undo takes back the last one that made a folder.
    void eachPressThatMakesAFolderIsTheOneUndone() {
        QTemporaryDir base;
        RealMainWindow run(folder.path());
        QVERIFY(QTest::qWaitForWindowActive(run.window.get()));
        auto& row = Find<QComboBox>(*run.window, "cmbPath_0");
        row.setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(&row, base.path());
        QTest::mouseClick(&Find<QWidget>(*run.window, "chkAutoExit"), Qt::LeftButton);
        const auto press = [&] {
            run.boxes.then(MessageAnswer::Ok);
            QTest::mouseClick(&Find<QWidget>(*run.window, "cmdExec"), Qt::LeftButton);
        };
        press();
        const QString journal = folder.path() + "/Tarvoline.undo";
        QVERIFY(QFile::exists(journal));
        QFile::remove(journal);
        press();
        QVERIFY2(!QFile::exists(journal), "the name was taken: nothing made, nothing recorded");
        QDir(base.path()).rename("20040301", "kept");
        press();
        QVERIFY(QFile::exists(journal));

        StringOutput out;
        StringOutput err;
        UndoJournal undo(journal.toStdString(), run.system.settingsStore, run.system.journalGuard);
        QCOMPARE(RunUndo(false, undo, run.system.folderIdentities, out, err), ExitCode::Done);
        QCOMPARE(out.text(), base.path().toStdString() + "/20040301\n");
        QVERIFY(QDir(base.path() + "/kept").exists());
    }

  private:
    QString iniPath() const { return folder.path() + "/Tarvoline.ini"; }

    QTemporaryDir folder;
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FrmMainWindowTest)
#include "FrmMainWindowTest.moc"
