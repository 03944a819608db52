#include <QtTest>

#include "toolkit/qt/FirstPaintQuit.h"

namespace tarvoline::test {

namespace {

class CountingWindow final : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class FirstPaintQuitTest : public QObject {
    Q_OBJECT

  private slots:
    // The start-up benchmark times a whole process: the loop must end right after the window was
    // drawn once, and not before.
    void theLoopEndsOnceTheWindowHasBeenPainted() {
        CountingWindow window;
        window.resize(120, 80);
        QuitOnFirstPaint(window);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        window.show();
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(window.paints, 1);
    }

    void aWindowThatIsNeverShownKeepsTheLoopRunning() {
        CountingWindow window;
        QuitOnFirstPaint(window);
        QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
        QCOMPARE(window.paints, 0);
    }
};

}  // namespace tarvoline::test

QTEST_MAIN(tarvoline::test::FirstPaintQuitTest)
#include "FirstPaintQuitTest.moc"
