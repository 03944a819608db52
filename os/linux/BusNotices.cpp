#include "os/linux/BusNotices.h"

#include <algorithm>
#include <memory>

#include "os/linux/MarkupText.h"
#include "os/linux/SessionBus.h"

namespace tarvoline {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kTimeout = 1000;

}  // namespace

void BusNotices::show(NoticeOutcome, const std::string& summary, const std::string& body) {
    const std::unique_ptr<SessionBus> bus = SessionBus::connect();
    if (bus == nullptr) {
        return;
    }
    BusCall capabilities(kService, kPath, kService, "GetCapabilities");
    const BusReply offered = bus->call(capabilities, kTimeout);
    if (offered.kind != BusReply::Kind::Answered) {
        return;
    }
    // A server that reads markup in the body would take a folder named "<b>" for markup.
    const bool markup =
        std::find(offered.texts.begin(), offered.texts.end(), "body-markup") != offered.texts.end();
    BusCall notify(kService, kPath, kService, "Notify");
    notify.text("Tarvoline")
        .unsigned32(0)
        .text("tarvoline")
        .text(summary)
        .text(markup ? MarkupEscaped(body) : body)
        .texts({})
        .textDictionary({{"desktop-entry", "tarvoline"}})
        .signed32(-1);
    bus->call(notify, kTimeout);
}

}  // namespace tarvoline
