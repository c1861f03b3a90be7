// A pointer for a headless wlroots compositor, which has none until a client makes one: reads
// commands on standard input and answers "ok" once the compositor has them.
//   move X Y        (layout pixels, in a box of WIDTH x HEIGHT: the output layout's)
//   extent W H      the layout's box changed (an output came or went)
//   press | release          the left button
//   rpress | rrelease        the right button
// Usage: wayland_test_pointer WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/input-event-codes.h>
#include <wayland-client.h>
#include <wlr-virtual-pointer-unstable-v1-client-protocol.h>

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;
wl_seat* seat = nullptr;

void global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener listener = {global, globalRemove};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    unsigned width = unsigned(std::atoi(argv[1])), height = unsigned(std::atoi(argv[2]));
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    wl_registry_add_listener(wl_display_get_registry(display), &listener, nullptr);
    wl_display_roundtrip(display);
    if (!manager) {
        std::fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);
    char line[128];
    uint32_t time = 0;
    while (std::fgets(line, sizeof line, stdin)) {
        time += 10;
        unsigned x = 0, y = 0;
        const auto button = [&](uint32_t code, bool down) {
            zwlr_virtual_pointer_v1_button(pointer, time, code,
                                           down ? WL_POINTER_BUTTON_STATE_PRESSED
                                                : WL_POINTER_BUTTON_STATE_RELEASED);
        };
        if (std::sscanf(line, "extent %u %u", &x, &y) == 2) {
            width = x;
            height = y;
            std::puts("ok");
            std::fflush(stdout);
            continue;
        }
        if (std::sscanf(line, "move %u %u", &x, &y) == 2)
            zwlr_virtual_pointer_v1_motion_absolute(pointer, time, x, y, width, height);
        else if (std::strncmp(line, "press", 5) == 0)
            button(BTN_LEFT, true);
        else if (std::strncmp(line, "release", 7) == 0)
            button(BTN_LEFT, false);
        else if (std::strncmp(line, "rpress", 6) == 0)
            button(BTN_RIGHT, true);
        else if (std::strncmp(line, "rrelease", 8) == 0)
            button(BTN_RIGHT, false);
        else
            continue;
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
        std::puts("ok");
        std::fflush(stdout);
    }
    return 0;
}
