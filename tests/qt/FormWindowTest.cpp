#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "platform/qt/FormWindow.h"
#include "platform/qt/Twips.h"
#include "support/OffscreenWarnings.h"
#include "support/SampleForm.h"

namespace tarvoline::test {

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
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FormWindowTest)
#include "FormWindowTest.moc"
