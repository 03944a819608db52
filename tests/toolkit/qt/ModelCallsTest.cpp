#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

#include "support/FindWidget.h"
#include "support/OffscreenWarnings.h"
#include "support/SampleForm.h"
#include "toolkit/qt/FormWindow.h"
#include "ui/form/ModelCalls.h"

namespace tarvoline::test {

// What a user action meets when the model throws: the window's one barrier hands a fault to the
// program's handler and lets the end of the program pass; nothing reaches Qt's event loop.
class ModelCallsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        DropOffscreenRaiseWarning();
        ModelCalls::setFaultHandler([this](const std::string& what) { faults_.push_back(what); });
    }
    void cleanupTestCase() { ModelCalls::setFaultHandler({}); }
    void init() { faults_.clear(); }

    void aFaultInAHandlerReachesTheHandlerOnce() {
        SampleForm form;
        form.cmdGo.onClick = [] { throw std::logic_error("row 6 of 5"); };
        FormWindow window(form);
        window.show();

        QTest::mouseClick(&Find<QPushButton>(window, "cmdGo"), Qt::LeftButton);
        QCOMPARE(faults_, std::vector<std::string>{"row 6 of 5"});
    }

    void aKeyWhoseHandlerFaultsEntersNothing() {
        SampleForm form;
        form.txtCount.onKeyPress = [](int&) { throw std::out_of_range("key table"); };
        FormWindow window(form);
        window.show();
        const std::string before = form.txtCount.text();

        auto& count = Find<QLineEdit>(window, "txtCount");
        count.setFocus();
        QTest::keyClick(&count, Qt::Key_3);
        QCOMPARE(faults_, std::vector<std::string>{"key table"});
        QCOMPARE(form.txtCount.text(), before);
    }

    void theProgramsEndIsNoFault() {
        SampleForm form;
        bool clicked = false;
        form.cmdGo.onClick = [&clicked] {
            clicked = true;
            throw EndRequested();
        };
        FormWindow window(form);
        window.show();

        QTest::mouseClick(&Find<QPushButton>(window, "cmdGo"), Qt::LeftButton);
        QVERIFY(clicked);
        QVERIFY(faults_.empty());
    }

  private:
    std::vector<std::string> faults_;
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::ModelCallsTest)
#include "ModelCallsTest.moc"
