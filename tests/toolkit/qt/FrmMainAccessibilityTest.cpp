#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/RealMainWindow.h"

namespace tarvoline::test {

namespace {

QString Announced(QWidget& widget, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible == nullptr ? QString() : accessible->text(text);
}

}  // namespace

// What a screen reader reads in the real main window follows what the window shows.
class FrmMainAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { DropOffscreenRaiseWarning(); }
    void init() { QVERIFY(folder.isValid()); }

    void theDayCountsLabelIsReadAsItIsShown() {
        RealMainWindow run(folder.path());
        auto& label = Find<QLabel>(*run.window, "lblDate");
        auto& dayCount = Find<QWidget>(*run.window, "txtDate");
        QCOMPARE(Announced(label, QAccessible::Name), QStringLiteral("日前"));
        QCOMPARE(Announced(dayCount, QAccessible::Description), QStringLiteral("日前"));

        run.form->setFocus(run.form->cmbSetDate);
        auto& dateChoice = Find<QComboBox>(*run.window, "cmbSetDate");
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(&dateChoice, Qt::Key_Down);
        }
        QCOMPARE(label.text(), QStringLiteral("日後"));
        QCOMPARE(Announced(label, QAccessible::Name), QStringLiteral("日後"));
        QCOMPARE(Announced(dayCount, QAccessible::Description), QStringLiteral("日後"));
        // On Linux a list's name is the item it shows; its label names it as a relation.
        const auto labels =
            QAccessible::queryAccessibleInterface(&dateChoice)->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](const auto& label) {
            return label.first->object() == &Find<QLabel>(*run.window, "Label1");
        }));
    }

    // Qt announces each change of an accessible name to a screen reader (NameChanged).
    void thePreviewIsReadAsItIsShown() {
        RealMainWindow run(folder.path());
        auto& preview = Find<QLabel>(*run.window, "lblPreview");
        QCOMPARE(Announced(preview, QAccessible::Name), QStringLiteral("フォルダ名：20040301"));
        QTest::mouseClick(&Find<QCheckBox>(*run.window, "chkKugiriYMD"), Qt::LeftButton);
        QCOMPARE(preview.text(), QStringLiteral("フォルダ名：2004-03-01"));
        QCOMPARE(Announced(preview, QAccessible::Name), preview.text());
        QTest::mouseClick(&Find<QRadioButton>(*run.window, "OptDateTime_1"), Qt::LeftButton);
        QCOMPARE(preview.text(), QStringLiteral("フォルダ名：2004-03-01090703"));
        QCOMPARE(Announced(preview, QAccessible::Name), preview.text());
    }

  private:
    QTemporaryDir folder;
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FrmMainAccessibilityTest)
#include "FrmMainAccessibilityTest.moc"
