#include "toolkit/qt/ComeForwardWatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>

#include "services/ComeForwardRequests.h"

namespace tarvoline {

ComeForwardWatch::ComeForwardWatch(ComeForwardRequests& requests, QWidget& window)
    : requests_(requests), window_(window) {
    const int descriptor = requests_.descriptor();
    if (descriptor < 0) {
        return;
    }
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ComeForwardWatch::requestArrived);
}

void ComeForwardWatch::requestArrived() {
    const std::optional<std::string> token = requests_.take();
    if (!token) {
        return;
    }
    // A Wayland compositor gives the focus only to a window that brings the token of the
    // user's action; Qt hands over the one it finds here when it activates a window.
    if (!token->empty() && QGuiApplication::platformName() == QLatin1String("wayland")) {
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(*token));
    }
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    // On X11 Qt asks the window manager for the activation (_NET_ACTIVE_WINDOW) where it
    // offers it, and sets the input focus itself where there is none.
    window_.raise();
    window_.activateWindow();
}

}  // namespace tarvoline
