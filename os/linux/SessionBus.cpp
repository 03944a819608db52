#include "os/linux/SessionBus.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace tarvoline {

namespace {

constexpr int kBusQuestionTimeout = 1000;

// A reply's texts, whether one text or an array of them.
void ReadTexts(DBusMessageIter& iter, std::vector<std::string>& texts) {
    if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRING) {
        const char* value = nullptr;
        dbus_message_iter_get_basic(&iter, &value);
        texts.emplace_back(value);
    } else if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_ARRAY) {
        DBusMessageIter items;
        dbus_message_iter_recurse(&iter, &items);
        while (dbus_message_iter_get_arg_type(&items) == DBUS_TYPE_STRING) {
            ReadTexts(items, texts);
            dbus_message_iter_next(&items);
        }
    }
}

void AppendText(DBusMessageIter& iter, const std::string& value) {
    const char* text = value.c_str();
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &text);
}

}  // namespace

BusCall::BusCall(const std::string& service, const std::string& path, const std::string& interface,
                 const std::string& method)
    : message_(dbus_message_new_method_call(service.c_str(), path.c_str(), interface.c_str(),
                                            method.c_str())) {}

BusCall::~BusCall() {
    if (message_ != nullptr) {
        dbus_message_unref(message_);
    }
}

BusCall& BusCall::text(const std::string& value) {
    DBusMessageIter iter;
    dbus_message_iter_init_append(message_, &iter);
    AppendText(iter, value);
    return *this;
}

BusCall& BusCall::unsigned32(unsigned value) {
    const dbus_uint32_t number = value;
    dbus_message_append_args(message_, DBUS_TYPE_UINT32, &number, DBUS_TYPE_INVALID);
    return *this;
}

BusCall& BusCall::signed32(int value) {
    const dbus_int32_t number = value;
    dbus_message_append_args(message_, DBUS_TYPE_INT32, &number, DBUS_TYPE_INVALID);
    return *this;
}

BusCall& BusCall::texts(const std::vector<std::string>& values) {
    DBusMessageIter iter;
    DBusMessageIter array;
    dbus_message_iter_init_append(message_, &iter);
    dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &array);
    for (const std::string& value : values) {
        AppendText(array, value);
    }
    dbus_message_iter_close_container(&iter, &array);
    return *this;
}

BusCall& BusCall::textDictionary(const std::vector<std::pair<std::string, std::string>>& entries) {
    DBusMessageIter iter;
    DBusMessageIter array;
    dbus_message_iter_init_append(message_, &iter);
    dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &array);
    for (const auto& [key, value] : entries) {
        DBusMessageIter entry;
        DBusMessageIter variant;
        dbus_message_iter_open_container(&array, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        AppendText(entry, key);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, DBUS_TYPE_STRING_AS_STRING,
                                         &variant);
        AppendText(variant, value);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&array, &entry);
    }
    dbus_message_iter_close_container(&iter, &array);
    return *this;
}

std::unique_ptr<SessionBus> SessionBus::connect() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || address[0] == '\0') {
        return nullptr;
    }
    DBusError error;
    dbus_error_init(&error);
    // A private connection: the caller's own, closed when it is done, and shared with no
    // toolkit that may also talk to the bus.
    DBusConnection* connection = dbus_connection_open_private(address, &error);
    if (connection == nullptr) {
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    if (!dbus_bus_register(connection, &error)) {
        dbus_error_free(&error);
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
        return nullptr;
    }
    return std::unique_ptr<SessionBus>(new SessionBus(connection));
}

SessionBus::~SessionBus() {
    dbus_connection_flush(connection_);
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

BusReply SessionBus::call(const BusCall& call, int timeoutMilliseconds) {
    BusReply reply;
    if (call.message() == nullptr) {
        reply.error = "out of memory";
        return reply;
    }
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(connection_, call.message(),
                                                                    timeoutMilliseconds, &error);
    if (answer == nullptr) {
        reply.kind = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
                             dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT)
                         ? BusReply::Kind::NoAnswer
                         : BusReply::Kind::Refused;
        reply.error = error.message != nullptr ? error.message : "no answer";
        dbus_error_free(&error);
        return reply;
    }
    reply.kind = BusReply::Kind::Answered;
    DBusMessageIter iter;
    if (dbus_message_iter_init(answer, &iter)) {
        if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t value = FALSE;
            dbus_message_iter_get_basic(&iter, &value);
            reply.boolean = value != FALSE;
        } else if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_UINT32) {
            dbus_uint32_t value = 0;
            dbus_message_iter_get_basic(&iter, &value);
            reply.number = value;
        } else {
            ReadTexts(iter, reply.texts);
        }
    }
    dbus_message_unref(answer);
    return reply;
}

bool SessionBus::canReach(const std::string& name) {
    const std::string bus = DBUS_SERVICE_DBUS;
    BusCall owner(bus, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner");
    owner.text(name);
    if (call(owner, kBusQuestionTimeout).boolean) {
        return true;
    }
    BusCall startable(bus, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "ListActivatableNames");
    const BusReply names = call(startable, kBusQuestionTimeout);
    return std::find(names.texts.begin(), names.texts.end(), name) != names.texts.end();
}

bool SessionBus::listen(const std::string& interface) {
    const std::string rule = "type='signal',interface='" + interface + "'";
    DBusError error;
    dbus_error_init(&error);
    dbus_bus_add_match(connection_, rule.c_str(), &error);
    const bool refused = dbus_error_is_set(&error);
    dbus_error_free(&error);
    return !refused;
}

std::optional<BusSignal> SessionBus::nextSignal(const std::string& interface,
                                                int timeoutMilliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;) {
        while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
            std::optional<BusSignal> heard;
            if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_SIGNAL &&
                dbus_message_has_interface(message, interface.c_str())) {
                heard = BusSignal{dbus_message_get_member(message), 0, {}};
                DBusMessageIter iter;
                if (dbus_message_iter_init(message, &iter) &&
                    dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_UINT32) {
                    dbus_uint32_t number = 0;
                    dbus_message_iter_get_basic(&iter, &number);
                    heard->number = number;
                    if (dbus_message_iter_next(&iter) &&
                        dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRING) {
                        const char* text = nullptr;
                        dbus_message_iter_get_basic(&iter, &text);
                        heard->text = text;
                    }
                }
            }
            dbus_message_unref(message);
            if (heard) {
                return heard;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || !dbus_connection_read_write(connection_, static_cast<int>(left))) {
            return std::nullopt;
        }
    }
}

}  // namespace tarvoline
