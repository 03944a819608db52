/* Runs a command and ends it the moment it maps a window on the X display ($DISPLAY): the start
 * up to the window appearing on the screen, with nothing after it counted.
 *
 *   until_mapped COMMAND ARGS...
 *
 * Exits 0 once a window was mapped and the command was ended, 2 when the command ended before
 * it mapped one, or on a failure. */

#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

enum { kFailed = 2 };

/* Whether the connection has reported a window mapped on the root window. */
static int WindowMapped(xcb_connection_t* display) {
    int mapped = 0;
    xcb_generic_event_t* event;
    while ((event = xcb_poll_for_event(display)) != NULL) {
        mapped |= (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(event);
    }
    return mapped;
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fputs("usage: until_mapped COMMAND ARGS...\n", stderr);
        return kFailed;
    }
    xcb_connection_t* display = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(display)) {
        fputs("until_mapped: cannot open the display\n", stderr);
        return kFailed;
    }
    /* Every window mapped as a child of the root, the selection in force before the start. */
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), NULL));
    const int connection = xcb_get_file_descriptor(display);
    fcntl(connection, F_SETFD, FD_CLOEXEC);

    const pid_t child = fork();
    if (child < 0) {
        perror("until_mapped: fork");
        return kFailed;
    }
    if (child == 0) {
        execvp(argv[1], argv + 1);
        perror(argv[1]);
        _exit(127);
    }
    for (;;) {
        struct pollfd ready = {.fd = connection, .events = POLLIN};
        poll(&ready, 1, 20);
        if (WindowMapped(display)) {
            kill(child, SIGKILL);
            waitpid(child, NULL, 0);
            return 0;
        }
        if (xcb_connection_has_error(display) || waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "until_mapped: %s ended before it mapped a window\n", argv[1]);
            return kFailed;
        }
    }
}
