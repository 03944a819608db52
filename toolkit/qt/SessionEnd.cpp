#include "toolkit/qt/SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace tarvoline {

#ifndef _WIN32
namespace {

// A signal handler may only write to a descriptor; the GUI thread reads the other end.
int signalPipe[2] = {-1, -1};

void WriteSignal(int signal) {
    const char byte = static_cast<char>(signal);
    (void)!::write(signalPipe[0], &byte, 1);
}

}  // namespace
#endif

SessionEnd::SessionEnd(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { onEnd_(); });
#ifndef _WIN32
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { signalArrived(); });
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
#endif
}

SessionEnd::~SessionEnd() {
#ifndef _WIN32
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        std::signal(signal, SIG_DFL);
    }
    for (int& end : signalPipe) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
#endif
}

void SessionEnd::signalArrived() {
#ifndef _WIN32
    char byte = 0;
    (void)!::read(signalPipe[1], &byte, 1);
#endif
    onEnd_();
}

}  // namespace tarvoline
