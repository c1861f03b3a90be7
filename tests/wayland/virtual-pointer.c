// A pointer for headless wlroots compositors, which have none: a zwlr_virtual_pointer_v1 on
// the default seat, kept while this runs. Once it exists the seat has a pointer, so
// `swaymsg seat seat0 cursor set|press|release` reach clients. It also takes commands on
// stdin, one a line, each answered "ok" once the compositor has received it:
//   move X Y W H      absolute position X,Y in a layout W x H (logical pixels)
//   press [BUTTON]    a button down (272 = left, the default; 273 right, 274 middle)
//   release [BUTTON]
//   axis DY           vertical scroll by DY (wheel steps of 15)
// End of input ends it. With --globals it prints the compositor's globals, one a line
// ("interface version"), and exits: a probe that the compositor answers.
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

struct state {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* manager;
    int list;
};

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    struct state* s = data;
    if (s->list)
        printf("%s %u\n", interface, version);
    if (strcmp(interface, wl_seat_interface.name) == 0 && !s->seat)
        s->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        s->manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

int main(int argc, char** argv) {
    struct state s = {0};
    s.list = argc > 1 && strcmp(argv[1], "--globals") == 0;
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual-pointer: cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &s);
    if (wl_display_roundtrip(display) < 0)
        return 1;
    if (s.list) {
        fflush(stdout);
        return 0;
    }
    if (!s.manager) {
        fprintf(stderr, "virtual-pointer: the compositor has no zwlr_virtual_pointer_manager_v1\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(s.manager, s.seat);
    if (wl_display_roundtrip(display) < 0)
        return 1;
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        char verb[16] = "";
        double a = 0, b = 0, c = 0, d = 0;
        const int n = sscanf(line, "%15s %lf %lf %lf %lf", verb, &a, &b, &c, &d);
        const uint32_t t = now_ms();
        if (n == 5 && strcmp(verb, "move") == 0 && c > 0 && d > 0) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, t, (uint32_t)(a * 1000),
                                                    (uint32_t)(b * 1000), (uint32_t)(c * 1000),
                                                    (uint32_t)(d * 1000));
        } else if (n >= 1 && (strcmp(verb, "press") == 0 || strcmp(verb, "release") == 0)) {
            zwlr_virtual_pointer_v1_button(pointer, t, n >= 2 ? (uint32_t)a : BTN_LEFT,
                                           strcmp(verb, "press") == 0
                                               ? WL_POINTER_BUTTON_STATE_PRESSED
                                               : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (n == 2 && strcmp(verb, "axis") == 0) {
            zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
            zwlr_virtual_pointer_v1_axis_discrete(pointer, t, WL_POINTER_AXIS_VERTICAL_SCROLL,
                                                  wl_fixed_from_double(a), (int32_t)(a / 15));
        } else {
            printf("error: %s", line);
            fflush(stdout);
            continue;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf("ok\n");
        fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
