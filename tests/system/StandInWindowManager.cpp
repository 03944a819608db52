// A window manager of the tests' own for a private X server: it maps and places what asks for
// it, offers the activation request (_NET_ACTIVE_WINDOW), and logs, one line each, every window
// mapped with the process it belongs to and every activation asked for:
//   map WINDOW pid PID
//   activate WINDOW source SOURCE
// Usage: standin_window_manager LOG. Prints "ready" once it manages the screen.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

long ProcessOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return -1;
    }
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: standin_window_manager LOG\n", stderr);
        return 2;
    }
    FILE* log = std::fopen(argv[1], "a");
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (log == nullptr || xcb_connection_has_error(connection)) {
        std::fputs("standin_window_manager: no log or no display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t rootEvents =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* error =
            xcb_request_check(connection, xcb_change_window_attributes_checked(
                                              connection, root, XCB_CW_EVENT_MASK, &rootEvents))) {
        std::free(error);
        std::fputs("standin_window_manager: another window manager runs\n", stderr);
        return 1;
    }
    const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    const xcb_window_t checkWindow = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, checkWindow, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const xcb_window_t window : {root, checkWindow}) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, check, XCB_ATOM_WINDOW, 32,
                            1, &checkWindow);
    }
    const xcb_atom_t supported[] = {active, check};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, Atom(connection, "_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, 2, supported);
    xcb_flush(connection);
    std::puts("ready");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7f) {
            case XCB_MAP_REQUEST: {
                const auto* request = reinterpret_cast<xcb_map_request_event_t*>(event);
                xcb_map_window(connection, request->window);
                std::fprintf(log, "map %u pid %ld\n", request->window,
                             ProcessOf(connection, request->window, pidAtom));
                break;
            }
            case XCB_CONFIGURE_REQUEST: {
                const auto* request = reinterpret_cast<xcb_configure_request_event_t*>(event);
                const uint32_t values[] = {static_cast<uint32_t>(request->x),
                                           static_cast<uint32_t>(request->y), request->width,
                                           request->height};
                xcb_configure_window(connection, request->window,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y |
                                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                                     values);
                break;
            }
            case XCB_CLIENT_MESSAGE: {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == active) {
                    // Granted as a window manager grants it: raised, focused, and named active.
                    const uint32_t above = XCB_STACK_MODE_ABOVE;
                    xcb_configure_window(connection, message->window, XCB_CONFIG_WINDOW_STACK_MODE,
                                         &above);
                    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, message->window,
                                        XCB_CURRENT_TIME);
                    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, active,
                                        XCB_ATOM_WINDOW, 32, 1, &message->window);
                    std::fprintf(log, "activate %u source %u\n", message->window,
                                 message->data.data32[0]);
                }
                break;
            }
            default:
                break;
        }
        std::fflush(log);
        xcb_flush(connection);
        std::free(event);
    }
    return 0;
}
