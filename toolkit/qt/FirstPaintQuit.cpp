#include "toolkit/qt/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tarvoline {

namespace {

class FirstPaintWatch final : public QObject {
  public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Queued, so that the paint under way and its flush to the screen finish first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void QuitOnFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaintWatch(window));
}

}  // namespace tarvoline
