#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace tarvoline {

class ComeForwardRequests;

// Brings the window to the front, with the input focus, whenever a later start of the program
// asks for it, also while a message box or dialog of the window is open.
class ComeForwardWatch final : public QObject {
    Q_OBJECT

  public:
    ComeForwardWatch(ComeForwardRequests& requests, QWidget& window);

  private:
    void requestArrived();

    ComeForwardRequests& requests_;
    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarvoline
