#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tarvoline {

// Turns every outside end of the program into one call of onEnd, run on the GUI thread: the
// session manager quitting the application, and SIGTERM, SIGHUP or SIGINT. The program then
// ends as after a click of its close box.
class SessionEnd final : public QObject {
    Q_OBJECT

  public:
    explicit SessionEnd(std::function<void()> onEnd);
    ~SessionEnd() override;

  private:
    void signalArrived();

    std::function<void()> onEnd_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarvoline
