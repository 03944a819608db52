#include <QtTest>
#include <csignal>

#include "toolkit/qt/SessionEnd.h"

namespace tarvoline::test {

// Every outside end of the program arrives as one call on the GUI thread.
class SessionEndTest : public QObject {
    Q_OBJECT

  private slots:
    void eachSignalEndsTheProgramOnce_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void eachSignalEndsTheProgramOnce() {
        QFETCH(int, signal);
        int ends = 0;
        SessionEnd watcher([&ends] { ++ends; });
        std::raise(signal);
        QTRY_COMPARE(ends, 1);
        QTest::qWait(50);
        QCOMPARE(ends, 1);
    }
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::SessionEndTest)
#include "SessionEndTest.moc"
