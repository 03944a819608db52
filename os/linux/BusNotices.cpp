#include "os/linux/BusNotices.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "os/linux/MarkupText.h"
#include "os/linux/SessionBus.h"

namespace tarvoline {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kTimeout = 1000;

// What the notification service can do; nothing when there is none.
std::optional<std::vector<std::string>> Capabilities(SessionBus& bus) {
    BusCall capabilities(kService, kPath, kService, "GetCapabilities");
    BusReply offered = bus.call(capabilities, kTimeout);
    if (offered.kind != BusReply::Kind::Answered) {
        return std::nullopt;
    }
    return std::move(offered.texts);
}

bool Offers(const std::vector<std::string>& capabilities, const char* capability) {
    return std::find(capabilities.begin(), capabilities.end(), capability) != capabilities.end();
}

// The notice's id, 0 when it was not shown.
unsigned Notify(SessionBus& bus, const std::vector<std::string>& capabilities,
                const std::string& summary, const std::string& body,
                const std::vector<std::string>& actions) {
    // A server that reads markup in the body would take a folder named "<b>" for markup.
    const bool markup = Offers(capabilities, "body-markup");
    BusCall notify(kService, kPath, kService, "Notify");
    notify.text("Tarvoline")
        .unsigned32(0)
        .text("tarvoline")
        .text(summary)
        .text(markup ? MarkupEscaped(body) : body)
        .texts(actions)
        .textDictionary({{"desktop-entry", "tarvoline"}})
        .signed32(-1);
    return bus.call(notify, kTimeout).number;
}

constexpr const char* kActionKey = "undo";

// True when the user pressed the notice's button before it was closed or the wait ran out.
bool WaitForPress(const std::string& summary, const std::string& body, const std::string& label) {
    const std::unique_ptr<SessionBus> bus = SessionBus::connect();
    if (bus == nullptr) {
        return false;
    }
    const auto capabilities = Capabilities(*bus);
    // Listening first: a press can come before Notify's answer has been read.
    if (!capabilities || !bus->listen(kService)) {
        return false;
    }
    const unsigned id = Notify(*bus, *capabilities, summary, body, {kActionKey, label});
    if (id == 0) {
        return false;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(DesktopNotices::kActionWait);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        const auto heard =
            left > 0 ? bus->nextSignal(kService, static_cast<int>(left)) : std::nullopt;
        if (!heard) {
            // A button left on the screen would do nothing any more.
            BusCall close(kService, kPath, kService, "CloseNotification");
            close.unsigned32(id);
            bus->call(close, kTimeout);
            return false;
        }
        if (heard->number != id) {
            continue;
        }
        if (heard->member == "ActionInvoked" && heard->text == kActionKey) {
            return true;
        }
        if (heard->member == "NotificationClosed") {
            return false;
        }
    }
}

}  // namespace

void BusNotices::show(NoticeOutcome, const std::string& summary, const std::string& body) {
    const std::unique_ptr<SessionBus> bus = SessionBus::connect();
    if (bus == nullptr) {
        return;
    }
    if (const auto capabilities = Capabilities(*bus)) {
        Notify(*bus, *capabilities, summary, body, {});
    }
}

void BusNotices::showOffering(NoticeOutcome outcome, const std::string& summary,
                              const std::string& body, const std::string& label,
                              const std::function<void()>& pressed) {
    {
        const std::unique_ptr<SessionBus> bus = SessionBus::connect();
        if (bus == nullptr) {
            return;
        }
        const auto capabilities = Capabilities(*bus);
        if (!capabilities) {
            return;
        }
        if (!Offers(*capabilities, "actions")) {
            Notify(*bus, *capabilities, summary, body, {});
            return;
        }
    }
    // The connection is closed before the fork: the child makes its own.
    const pid_t child = ::fork();
    if (child < 0) {
        show(outcome, summary, body);
        return;
    }
    if (child > 0) {
        return;
    }
    ::setsid();
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing >= 0) {
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            ::dup2(nothing, stream);
        }
    }
    if (WaitForPress(summary, body, label)) {
        pressed();
    }
    // The parent's exit steps are the parent's: its buffers were written before the fork.
    ::_exit(0);
}

}  // namespace tarvoline
