// A stand-in for a desktop service on a test's private session bus: owns the names it is
// given, writes every method call it receives to a log, one line each ("Member arg arg ..."),
// and answers as the real service would, with empty or fixed values. It prints "ready" once it
// owns every name, and runs until it is killed. With TARVOLINE_STANDIN_PRESS set to an action's
// key, the notification service offers actions and the user presses that one on each notice
// that has it.
#include <dbus/dbus.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Arguments(DBusMessageIter& iter) {
    std::string text;
    do {
        const int type = dbus_message_iter_get_arg_type(&iter);
        if (type == DBUS_TYPE_INVALID) {
            break;
        }
        if (!text.empty()) {
            text += ' ';
        }
        if (type == DBUS_TYPE_STRING || type == DBUS_TYPE_OBJECT_PATH) {
            const char* value = nullptr;
            dbus_message_iter_get_basic(&iter, &value);
            text += std::string("\"") + value + "\"";
        } else if (type == DBUS_TYPE_UINT32 || type == DBUS_TYPE_INT32) {
            dbus_uint32_t value = 0;
            dbus_message_iter_get_basic(&iter, &value);
            text += type == DBUS_TYPE_INT32 ? std::to_string(static_cast<dbus_int32_t>(value))
                                            : std::to_string(value);
        } else if (type == DBUS_TYPE_ARRAY || type == DBUS_TYPE_DICT_ENTRY ||
                   type == DBUS_TYPE_VARIANT) {
            DBusMessageIter inner;
            dbus_message_iter_recurse(&iter, &inner);
            const std::string open = type == DBUS_TYPE_ARRAY     ? "["
                                     : type == DBUS_TYPE_VARIANT ? "<"
                                                                 : "{";
            const std::string close = type == DBUS_TYPE_ARRAY     ? "]"
                                      : type == DBUS_TYPE_VARIANT ? ">"
                                                                  : "}";
            text += open + Arguments(inner) + close;
        } else {
            text += "?";
        }
    } while (dbus_message_iter_next(&iter));
    return text;
}

constexpr const char* kPress = "TARVOLINE_STANDIN_PRESS";

// The press on notice 1, as the server tells every listener.
void Press(DBusConnection* connection, const char* key) {
    DBusMessage* signal = dbus_message_new_signal("/org/freedesktop/Notifications",
                                                  "org.freedesktop.Notifications", "ActionInvoked");
    const dbus_uint32_t id = 1;
    dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &key,
                             DBUS_TYPE_INVALID);
    dbus_connection_send(connection, signal, nullptr);
    dbus_message_unref(signal);
}

void Answer(DBusConnection* connection, DBusMessage* call) {
    DBusMessage* reply = dbus_message_new_method_return(call);
    const char* member = dbus_message_get_member(call);
    if (std::strcmp(member, "Notify") == 0) {
        const dbus_uint32_t id = 1;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    } else if (std::strcmp(member, "GetCapabilities") == 0) {
        DBusMessageIter iter;
        DBusMessageIter array;
        dbus_message_iter_init_append(reply, &iter);
        dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "s", &array);
        for (const char* capability : {"body", "body-markup", "actions"}) {
            if (std::strcmp(capability, "actions") != 0 || std::getenv(kPress) != nullptr) {
                dbus_message_iter_append_basic(&array, DBUS_TYPE_STRING, &capability);
            }
        }
        dbus_message_iter_close_container(&iter, &array);
    }
    dbus_connection_send(connection, reply, nullptr);
    dbus_message_unref(reply);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: bus_standin LOG NAME...\n", stderr);
        return 2;
    }
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_bus_get(DBUS_BUS_SESSION, &error);
    if (connection == nullptr) {
        std::fprintf(stderr, "bus_standin: %s\n", error.message);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        if (dbus_bus_request_name(connection, argv[i], DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            std::fprintf(stderr, "bus_standin: cannot own %s\n", argv[i]);
            return 1;
        }
    }
    std::puts("ready");
    std::fflush(stdout);
    while (dbus_connection_read_write(connection, -1)) {
        while (DBusMessage* message = dbus_connection_pop_message(connection)) {
            if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
                DBusMessageIter iter;
                std::string line = dbus_message_get_member(message);
                if (dbus_message_iter_init(message, &iter)) {
                    line += " " + Arguments(iter);
                }
                if (FILE* log = std::fopen(argv[1], "a")) {
                    std::fprintf(log, "%s\n", line.c_str());
                    std::fclose(log);
                }
                Answer(connection, message);
                const char* press = std::getenv(kPress);
                if (press != nullptr && line.starts_with("Notify ") &&
                    line.find(std::string("[\"") + press + "\"") != std::string::npos) {
                    Press(connection, press);
                }
            }
            dbus_message_unref(message);
        }
    }
    return 0;
}
