#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct DBusConnection;
struct DBusMessage;

namespace tarvoline {

// One method call's arguments, in the order the method takes them.
class BusCall final {
  public:
    BusCall(const std::string& service, const std::string& path, const std::string& interface,
            const std::string& method);
    ~BusCall();
    BusCall(const BusCall&) = delete;
    BusCall& operator=(const BusCall&) = delete;

    BusCall& text(const std::string& value);
    BusCall& unsigned32(unsigned value);
    BusCall& signed32(int value);
    BusCall& texts(const std::vector<std::string>& values);
    // A dictionary of text values (a{sv}), as platform data and hints are given.
    BusCall& textDictionary(const std::vector<std::pair<std::string, std::string>>& entries);

    DBusMessage* message() const { return message_; }

  private:
    DBusMessage* message_;
};

// What came back from a call.
struct BusReply {
    enum class Kind { Answered, Refused, NoAnswer };
    Kind kind = Kind::NoAnswer;
    // For a refusal or no answer: the bus's own words.
    std::string error;
    bool boolean = false;
    // An answer that is one unsigned number, as a notice's id.
    unsigned number = 0;
    std::vector<std::string> texts;
};

// A signal heard on the bus: its name, and its first arguments where they are a number and a
// text.
struct BusSignal {
    std::string member;
    unsigned number = 0;
    std::string text;
};

// A private connection to the session bus, made only when a caller needs one, so that the
// command line pays for it only when it has something to say. Every call waits at most its
// timeout.
class SessionBus final {
  public:
    // The bus named by DBUS_SESSION_BUS_ADDRESS; nothing when there is none or it does not
    // answer.
    static std::unique_ptr<SessionBus> connect();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    BusReply call(const BusCall& call, int timeoutMilliseconds);
    // True when a program owns name now, or the bus can start one that will.
    bool canReach(const std::string& name);
    // From now on the signals of interface come to this connection; false when the bus refused.
    bool listen(const std::string& interface);
    // The next signal of a listened interface heard within the timeout; nothing when none came
    // or the connection ended.
    std::optional<BusSignal> nextSignal(const std::string& interface, int timeoutMilliseconds);

  private:
    explicit SessionBus(DBusConnection* connection) : connection_(connection) {}
    DBusConnection* connection_;
};

}  // namespace tarvoline
