// The bus library's functions that the program uses, loaded the first time the program talks to
// the bus instead of at every start: linked in the usual way, it and the seven libraries it
// needs took more time and memory than all of `tarvoline create`'s own work. Without the library
// every call fails the way a missing bus does: no connection, no message, no answer.

#include <dbus/dbus.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

void* Library() {
    static void* const library = ::dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_LOCAL);
    return library;
}

template <typename Function>
Function* Real(const char* name) {
    void* const library = Library();
    return library == nullptr ? nullptr : reinterpret_cast<Function*>(::dlsym(library, name));
}

}  // namespace

// Defines name with the library's own parameters, calling the library's function, or giving
// fallback when the library cannot be loaded.
#define TARVOLINE_BUS_FUNCTION(result, fallback, name, parameters, arguments) \
    extern "C" result name parameters {                                       \
        static auto* const real = Real<result parameters>(#name);             \
        if (real == nullptr) {                                                \
            return fallback;                                                  \
        }                                                                     \
        return real arguments;                                                \
    }

TARVOLINE_BUS_FUNCTION(DBusConnection*, nullptr, dbus_connection_open_private,
                       (const char* address, DBusError* error), (address, error))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_bus_register,
                       (DBusConnection * connection, DBusError* error), (connection, error))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_connection_set_exit_on_disconnect,
                       (DBusConnection * connection, dbus_bool_t exit), (connection, exit))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_connection_flush, (DBusConnection * connection),
                       (connection))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_connection_close, (DBusConnection * connection),
                       (connection))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_connection_unref, (DBusConnection * connection),
                       (connection))
TARVOLINE_BUS_FUNCTION(DBusMessage*, nullptr, dbus_connection_send_with_reply_and_block,
                       (DBusConnection * connection, DBusMessage* message, int timeout,
                        DBusError* error),
                       (connection, message, timeout, error))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_error_free, (DBusError * error), (error))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_error_has_name,
                       (const DBusError* error, const char* name), (error, name))
TARVOLINE_BUS_FUNCTION(DBusMessage*, nullptr, dbus_message_new_method_call,
                       (const char* destination, const char* path, const char* interface,
                        const char* method),
                       (destination, path, interface, method))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_message_unref, (DBusMessage * message), (message))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_append_args_valist,
                       (DBusMessage * message, int firstType, va_list arguments),
                       (message, firstType, arguments))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_message_iter_init_append,
                       (DBusMessage * message, DBusMessageIter* iter), (message, iter))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_iter_append_basic,
                       (DBusMessageIter * iter, int type, const void* value), (iter, type, value))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_iter_open_container,
                       (DBusMessageIter * iter, int type, const char* signature,
                        DBusMessageIter* sub),
                       (iter, type, signature, sub))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_iter_close_container,
                       (DBusMessageIter * iter, DBusMessageIter* sub), (iter, sub))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_iter_init,
                       (DBusMessage * message, DBusMessageIter* iter), (message, iter))
TARVOLINE_BUS_FUNCTION(int, DBUS_TYPE_INVALID, dbus_message_iter_get_arg_type,
                       (DBusMessageIter * iter), (iter))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_message_iter_get_basic,
                       (DBusMessageIter * iter, void* value), (iter, value))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_message_iter_recurse,
                       (DBusMessageIter * iter, DBusMessageIter* sub), (iter, sub))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_iter_next, (DBusMessageIter * iter), (iter))
TARVOLINE_BUS_FUNCTION(void, (void)0, dbus_bus_add_match,
                       (DBusConnection * connection, const char* rule, DBusError* error),
                       (connection, rule, error))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_connection_read_write,
                       (DBusConnection * connection, int timeout), (connection, timeout))
TARVOLINE_BUS_FUNCTION(DBusMessage*, nullptr, dbus_connection_pop_message,
                       (DBusConnection * connection), (connection))
TARVOLINE_BUS_FUNCTION(int, DBUS_MESSAGE_TYPE_INVALID, dbus_message_get_type,
                       (DBusMessage * message), (message))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_message_has_interface,
                       (DBusMessage * message, const char* interface), (message, interface))
TARVOLINE_BUS_FUNCTION(const char*, "", dbus_message_get_member, (DBusMessage * message), (message))
TARVOLINE_BUS_FUNCTION(dbus_bool_t, FALSE, dbus_error_is_set, (const DBusError* error), (error))

extern "C" void dbus_error_init(DBusError* error) {
    static auto* const real = Real<void(DBusError*)>("dbus_error_init");
    if (real != nullptr) {
        real(error);
        return;
    }
    *error = DBusError{};
}

extern "C" dbus_bool_t dbus_message_append_args(DBusMessage* message, int firstType, ...) {
    va_list arguments;
    va_start(arguments, firstType);
    const dbus_bool_t appended = dbus_message_append_args_valist(message, firstType, arguments);
    va_end(arguments);
    return appended;
}
