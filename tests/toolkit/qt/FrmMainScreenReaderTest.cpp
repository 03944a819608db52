#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include "support/FindWidget.h"
#include "support/RealMainWindow.h"

namespace tarvoline::test {

namespace {

// What Qt's bridge hands a screen reader while it lives: each change of a name or a description,
// as "event control text".
class Announcements {
  public:
    Announcements() {
        heard_.clear();
        previous_ = QAccessible::installUpdateHandler(&record);
    }
    ~Announcements() { QAccessible::installUpdateHandler(previous_); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    const QStringList& heard() const { return heard_; }

  private:
    static void record(QAccessibleEvent* event) {
        const QAccessibleInterface* accessible = event->accessibleInterface();
        if (accessible == nullptr || event->object() == nullptr) {
            return;
        }
        const QString control = event->object()->objectName();
        if (event->type() == QAccessible::NameChanged) {
            heard_ << "name " + control + " " + accessible->text(QAccessible::Name);
        } else if (event->type() == QAccessible::DescriptionChanged) {
            heard_ << "description " + control + " " + accessible->text(QAccessible::Description);
        }
    }

    static inline QStringList heard_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace

// The real main window on a display of its own with an accessibility bus of its own: what a
// screen reader is told when a text it reads changes.
class FrmMainScreenReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // The bridge takes the bus in the event loop after the start.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    }
    void init() { QVERIFY(folder.isValid()); }
    void cleanup() { QFile::remove(folder.path() + "/Tarvoline.ini"); }

    void thePreviewAnnouncesEachNewName() {
        RealMainWindow run(folder.path());
        const Announcements announcements;
        QTest::mouseClick(&Find<QCheckBox>(*run.window, "chkKugiriYMD"), Qt::LeftButton);
        QTest::mouseClick(&Find<QRadioButton>(*run.window, "OptDateTime_1"), Qt::LeftButton);
        QCOMPARE(announcements.heard(),
                 QStringList({"name lblPreview フォルダ名：2004-03-01",
                              "name lblPreview フォルダ名：2004-03-01090703"}));
    }

    void theDayCountsUnitAnnouncesItsChange() {
        RealMainWindow run(folder.path());
        const Announcements announcements;
        run.form->setFocus(run.form->cmbSetDate);
        auto& dateChoice = Find<QComboBox>(*run.window, "cmbSetDate");
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(&dateChoice, Qt::Key_Down);
        }
        QCOMPARE(run.form->lblDate.caption(), std::string("日後"));
        const QStringList& heard = announcements.heard();
        QVERIFY2(heard.contains("name lblDate 日後"), qPrintable(heard.join('\n')));
        QVERIFY2(heard.contains("description txtDate 日後"), qPrintable(heard.join('\n')));
    }

  private:
    QTemporaryDir folder;
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FrmMainScreenReaderTest)
#include "FrmMainScreenReaderTest.moc"
