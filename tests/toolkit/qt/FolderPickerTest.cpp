#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "os/linux/PosixFileCalls.h"
#include "os/linux/PosixFileSystem.h"
#include "os/linux/PosixFolderLister.h"
#include "os/linux/PosixTextFileStore.h"
#include "settings/APIDec.h"
#include "settings/editIni.h"
#include "support/FakeServices.h"
#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/PickerFakes.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ShownTexts.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/JapaneseFonts.h"
#include "toolkit/qt/QtForeground.h"
#include "toolkit/qt/QtModalDialogs.h"
#include "ui/main/FrmMain.h"

namespace tarvoline::test {

namespace {

// The main window wired as the program wires it, over a fresh temporary folder on the real file
// system: the process stands in work/, the program lives in program/, and the two drives are
// work/ and other/.
class PickerRun {
  public:
    PickerRun()
        : root(temp.path().toStdString()),
          processFolders(root + "/work", root + "/program"),
          drives({Drive{"work", root + "/work"}, Drive{"other", root + "/other"}}),
          desktop(root + "/Desktop"),
          location(root + "/program") {
        for (const char* folder :
             {"program", "work/alpha/inner", "work/beta", "other/photos", "Desktop"}) {
            std::filesystem::create_directories(root + "/" + folder);
        }
        form = std::make_unique<FrmMain>(FrmMain::Services{
            {fileSystem, clock, boxes, fileManager, desktop, home},
            onlyInstance,
            settings,
            programEnd,
            foreground,
            {fileSystem, folderLister, drives, processFolders, boxes, desktop, home},
            dialogs});
        if (!form->Initialize()) {
            qFatal("the start was refused");
        }
        window = std::make_unique<FormWindow>(*form);
        foreground.setWindow(*window);
        dialogs.setOwner(*window);
        window->show();
        window->activateWindow();
    }

    std::string folder(const char* relative) const { return root + "/" + relative; }

    QTemporaryDir temp;
    std::string root;
    PosixFileSystem fileSystem;
    PosixFolderLister folderLister;
    PosixFileCalls fileCalls;
    PosixTextFileStore store{fileCalls};
    PrivateProfile profile{store};
    FixedClock clock{{2004, 3, 1, 9, 7, 3}};
    ScriptedMessageBoxes boxes;
    RecordingFileManager fileManager;
    FakeSingleInstance onlyInstance;
    CountingProgramEnd programEnd;
    QtForeground foreground;
    QtModalDialogs dialogs;
    FixedProcessFolders processFolders;
    FixedDrives drives;
    FixedDesktopFolder desktop;
    FixedHomeFolder home{std::nullopt};
    FolderSettingsLocation location;
    EditIni settings{profile, location};
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<FormWindow> window;
};

// Clicks the browse button of row 3 and runs session on the picker once it is open. A session
// that leaves the dialog open fails, and the dialog is then closed so that the click returns.
void BrowseRowThree(PickerRun& run, const std::function<void(QDialog&)>& session) {
    bool ran = false;
    bool leftOpen = false;
    // Polls from inside the dialog's own event loop until it is shown.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        ran = true;
        session(*dialog);
        if (dialog->isVisible()) {
            leftOpen = true;
            dialog->reject();
        }
    });
    poll.start();
    auto& browse = Find<QPushButton>(*run.window, "cmdDirSearch_3");
    QVERIFY(browse.isEnabled());
    QTest::mouseClick(&browse, Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY2(!leftOpen, "the picker stayed open");
}

QString AddressOf(QDialog& dialog) {
    return Find<QComboBox>(dialog, "cmbPath").currentText();
}

// The lines of the folder list from top to bottom, as a person reads them.
QList<QModelIndex> LineIndexes(QTreeView& list) {
    QList<QModelIndex> lines;
    for (QModelIndex line = list.model()->index(0, 0); line.isValid();
         line = list.indexBelow(line)) {
        lines << line;
    }
    return lines;
}

QStringList LinesOf(QTreeView& list) {
    QStringList lines;
    for (const QModelIndex& line : LineIndexes(list)) {
        lines << line.data().toString();
    }
    return lines;
}

QModelIndex LineNamed(QTreeView& list, const QString& name) {
    const QModelIndexList found =
        list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name, -1,
                            Qt::MatchExactly | Qt::MatchRecursive);
    if (found.size() != 1) {
        qFatal("no single line %s", qPrintable(name));
    }
    return found.front();
}

QString CurrentLine(QTreeView& list) {
    return list.currentIndex().data().toString();
}

// A person's double click: a click, then the second press that the system reports as a double
// click, then its release.
void DoubleClick(QTreeView& list, const QModelIndex& line) {
    const QPoint at = list.visualRect(line).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
}

bool ActivateDialog(QDialog& dialog) {
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

QString WithSeparator(const std::string& folder) {
    return QString::fromStdString(folder) + '/';
}

}  // namespace

// The folder picker opened from the real main window and driven as a user drives it.
class FolderPickerTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        DropOffscreenRaiseWarning();
        UseJapaneseFonts();
    }

    void theDialogIsLaidOutAndNamed() {
        PickerRun run;
        BrowseRowThree(run, [&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("フォルダの指定"));
            QCOMPARE(dialog.size(), QSize(358, 278));
            QVERIFY(dialog.isModal());
            QCOMPARE(Find<QComboBox>(dialog, "Drive1").geometry(), QRect(16, 88, 105, 20));
            QCOMPARE(Find<QTreeView>(dialog, "Dir1").geometry(), QRect(128, 88, 217, 132));
            QCOMPARE(Find<QWidget>(dialog, "Drive1").accessibleName(), QStringLiteral("ドライブ"));
            QCOMPARE(Find<QWidget>(dialog, "Dir1").accessibleName(), QStringLiteral("フォルダ"));
            QCOMPARE(Find<QWidget>(dialog, "cmbPath").accessibleName(), QStringLiteral("アドレス"));
            QCOMPARE(Find<QLabel>(dialog, "Label1").buddy(), &Find<QWidget>(dialog, "Drive1"));
            QCOMPARE(Find<QLabel>(dialog, "Label2").buddy(), &Find<QWidget>(dialog, "Dir1"));
            const QFontInfo desktopFont(Find<QPushButton>(dialog, "cmdDesktop").font());
            QCOMPARE(desktopFont.family(), QStringLiteral("IPAPGothic"));
            QCOMPARE(desktopFont.pointSizeF(), 8.25);
            QCOMPARE(QFontInfo(Find<QPushButton>(dialog, "cmdOpen").font()).family(),
                     QStringLiteral("IPAPGothic"));
            // Written to the build folder, to be looked at.
            QVERIFY(dialog.grab().save(ScreenshotPath("frmDirSearch")));
            dialog.reject();
        });
    }

    // Run in each language (tests/toolkit/qt/CMakeLists.txt).
    void everyCaptionFitsItsBox() {
        PickerRun run;
        BrowseRowThree(run, [&](QDialog& dialog) {
            QVERIFY(dialog.grab().save(ScreenshotPath("frmDirSearch")));
            const QStringList faults = CaptionsThatDoNotFit(dialog);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(' ')));
            dialog.reject();
        });
    }

    // Both windows as they open, every list's items included, in the user's language:
    // under English not one Japanese character is left (the fonts may still be Japanese).
    void everyTextIsInTheUsersLanguage() {
        if (CatalogueLanguage() == "ja") {
            QSKIP("the Japanese texts are compared one by one by the other tests");
        }
        PickerRun run;
        QStringList japanese;
        const auto look = [&](QWidget& window) {
            for (const QString& text : ShownTexts(window)) {
                if (HoldsJapanese(text)) {
                    japanese << text;
                }
            }
        };
        look(*run.window);
        QVERIFY(ShownTexts(*run.window).size() > 40);
        BrowseRowThree(run, [&](QDialog& dialog) {
            look(dialog);
            dialog.reject();
        });
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
    }

    void theFolderListShowsTheChainOpenAndTheSubfoldersIndented() {
        PickerRun run;
        run.form->cmbPath(3).setText(run.folder("work"));
        BrowseRowThree(run, [&](QDialog& dialog) {
            auto& list = Find<QTreeView>(dialog, "Dir1");
            QStringList expected;
            for (const std::filesystem::path& step : std::filesystem::path(run.root + "/work")) {
                expected << QString::fromStdString(step.string());
            }
            expected << "alpha"
                     << "beta";
            QCOMPARE(LinesOf(list), expected);
            QCOMPARE(CurrentLine(list), QStringLiteral("work"));
            QCOMPARE(list.selectionModel()->selectedIndexes(),
                     QModelIndexList{list.currentIndex()});
            // Each step of the chain stands further in; the subfolders one step further still.
            int left = -1;
            for (const QModelIndex& line : LineIndexes(list)) {
                const int indent = list.visualRect(line).left();
                if (line.data().toString() == "beta") {
                    QCOMPARE(indent, list.visualRect(LineNamed(list, "alpha")).left());
                } else {
                    QVERIFY2(indent > left, qPrintable(line.data().toString()));
                }
                left = indent;
            }
            // The list stood there already, so no Change ran: the address keeps the row's folder
            // as it was checked, with the separator.
            QCOMPARE(AddressOf(dialog), WithSeparator(run.folder("work")));
            dialog.reject();
        });
    }

    void aDoubleClickIntoASubfolderAndOpenFillTheRow_data() {
        QTest::addColumn<bool>("accessKey");
        QTest::newRow("a click on Open") << false;
        QTest::newRow("Alt+O from the address box") << true;
    }
    void aDoubleClickIntoASubfolderAndOpenFillTheRow() {
        QFETCH(bool, accessKey);
        PickerRun run;
        run.form->cmbPath(3).setText(run.folder("work"));
        BrowseRowThree(run, [&](QDialog& dialog) {
            QVERIFY(ActivateDialog(dialog));
            auto& list = Find<QTreeView>(dialog, "Dir1");
            DoubleClick(list, LineNamed(list, "alpha"));
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work/alpha")));
            QCOMPARE(LinesOf(list).last(), QStringLiteral("inner"));
            QCOMPARE(CurrentLine(list), QStringLiteral("alpha"));
            auto& open = Find<QPushButton>(dialog, "cmdOpen");
            QVERIFY(open.isEnabled());
            if (accessKey) {
                auto& address = Find<QComboBox>(dialog, "cmbPath");
                address.setFocus(Qt::MouseFocusReason);
                QTest::keyClick(&address, Qt::Key_O, Qt::AltModifier);
                // The button comes down and up before it clicks.
                QTRY_VERIFY(!dialog.isVisible());
            } else {
                QTest::mouseClick(&open, Qt::LeftButton);
            }
        });
        const std::string chosen = run.folder("work/alpha") + "/";
        QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_3").currentText(),
                 WithSeparator(run.folder("work/alpha")));
        QCOMPARE(run.form->lstPath(0).item(0), chosen);
        QCOMPARE(run.form->lstPath(1).item(0), std::string());
        QVERIFY(run.boxes.shown().empty());
    }

    void escAndTheCloseBoxChangeNothing_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Esc") << false;
        QTest::newRow("close box") << true;
    }
    void escAndTheCloseBoxChangeNothing() {
        QFETCH(bool, closeBox);
        PickerRun run;
        run.form->cmbPath(3).setText(run.folder("work"));
        BrowseRowThree(run, [&](QDialog& dialog) {
            auto& list = Find<QTreeView>(dialog, "Dir1");
            DoubleClick(list, LineNamed(list, "beta"));
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work/beta")));
            if (closeBox) {
                dialog.close();
            } else {
                QTest::keyClick(&list, Qt::Key_Escape);
            }
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_3").currentText(),
                 QString::fromStdString(run.folder("work")));
        for (int slot = 0; slot < FrmMainControls::kRecentCount; ++slot) {
            QCOMPARE(run.form->lstPath(0).item(slot), std::string());
        }
        QVERIFY(run.boxes.shown().empty());
    }

    // Right opens the highlighted line and Left the parent, since Enter takes the folder into
    // the address box; Backspace goes up too, and a typed letter finds a line.
    void theKeyboardWalksTheFolders() {
        PickerRun run;
        run.form->cmbPath(3).setText(run.folder("work"));
        BrowseRowThree(run, [&](QDialog& dialog) {
            QVERIFY(ActivateDialog(dialog));
            auto& list = Find<QTreeView>(dialog, "Dir1");
            list.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&list, Qt::Key_Down);
            QCOMPARE(CurrentLine(list), QStringLiteral("alpha"));
            QCOMPARE(AddressOf(dialog), WithSeparator(run.folder("work")));
            QTest::keyClick(&list, Qt::Key_Right);
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work/alpha")));
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, Qt::Key_Right);
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work/alpha/inner")));
            QTest::keyClick(&list, Qt::Key_Backspace);
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work/alpha")));
            QTest::keyClick(&list, Qt::Key_Left);
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work")));
            QTest::keyClicks(&list, "b");
            QCOMPARE(CurrentLine(list), QStringLiteral("beta"));
            // Enter hands the list's own folder to the address box, not the highlighted line.
            QTest::keyClick(&list, Qt::Key_Return);
            QCOMPARE(AddressOf(dialog), WithSeparator(run.folder("work")));
            QCOMPARE(CurrentLine(list), QStringLiteral("beta"));
            QCOMPARE(QApplication::focusWidget(), &list);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_3").currentText(),
                 QString::fromStdString(run.folder("work")));
        QVERIFY(run.boxes.shown().empty());
    }

    void theDriveListOffersTheDrivesAndMovesTheFolderList() {
        PickerRun run;
        BrowseRowThree(run, [&](QDialog& dialog) {
            QVERIFY(ActivateDialog(dialog));
            auto& drives = Find<QComboBox>(dialog, "Drive1");
            auto& list = Find<QTreeView>(dialog, "Dir1");
            QCOMPARE(drives.count(), 2);
            QCOMPARE(drives.itemText(0), QStringLiteral("work"));
            QCOMPARE(drives.itemText(1), QStringLiteral("other"));
            QCOMPARE(drives.currentIndex(), 0);
            // An empty row starts in the program's folder, on whatever drive that is.
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("program")));

            drives.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&drives, Qt::Key_Down);
            QCOMPARE(run.form->cmdIdx, 3);
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("other")));
            QCOMPARE(CurrentLine(list), QStringLiteral("other"));
            QCOMPARE(LinesOf(list).last(), QStringLiteral("photos"));
            QTest::keyClick(&drives, Qt::Key_Up);
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work")));
            QCOMPARE(LinesOf(list).last(), QStringLiteral("beta"));
            QTest::mouseClick(&Find<QPushButton>(dialog, "cmdOpen"), Qt::LeftButton);
        });
        QCOMPARE(Find<QComboBox>(*run.window, "cmbPath_3").currentText(),
                 WithSeparator(run.folder("work")));
        QVERIFY(run.boxes.shown().empty());
    }

    // Cancel at the drive's message leaves the folder list where it was, while the drive list
    // keeps the drive the user chose.
    void aDriveThatCannotBeReadKeepsTheChosenDrive() {
        PickerRun run;
        run.form->cmbPath(3).setText(run.folder("work/beta"));
        std::filesystem::remove_all(run.folder("other"));
        run.boxes.then(MessageAnswer::Cancel);
        BrowseRowThree(run, [&](QDialog& dialog) {
            QVERIFY(ActivateDialog(dialog));
            auto& drives = Find<QComboBox>(dialog, "Drive1");
            drives.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&drives, Qt::Key_Down);
            QCOMPARE(run.boxes.shown().size(), std::size_t{1});
            QCOMPARE(run.boxes.shown()[0].buttons, MessageButtons::RetryCancel);
            QCOMPARE(drives.currentText(), QStringLiteral("other"));
            QCOMPARE(CurrentLine(Find<QTreeView>(dialog, "Dir1")), QStringLiteral("beta"));
            QCOMPARE(AddressOf(dialog), QString::fromStdString(run.folder("work/beta")));
            dialog.reject();
        });
    }
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FolderPickerTest)
#include "FolderPickerTest.moc"
