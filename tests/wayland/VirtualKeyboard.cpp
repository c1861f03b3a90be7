// A keyboard for a headless wlroots compositor that lives as long as the test needs it: one
// virtual keyboard for the whole run (a keyboard made per key, as wtype makes one, leaves the
// focused surface every time it goes). Reads commands on standard input and answers "ok" once
// the compositor has them.
//   key NAME[+NAME…]   presses the keys in order, then releases them in reverse: modifiers by
//                      their key name (Shift_L, Control_L, Alt_L, Super_L or shift, ctrl, alt,
//                      super) and any other key by its keysym name (Right, Escape, F10, a)
// Prints "ready" once the compositor has the keyboard. US layout. Usage: wayland_test_keyboard
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <virtual-keyboard-unstable-v1-client-protocol.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {

zwp_virtual_keyboard_manager_v1* manager = nullptr;
wl_seat* seat = nullptr;

void global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener listener = {global, globalRemove};

const char* modifierKey(const std::string& name) {
    if (name == "shift")
        return "Shift_L";
    if (name == "ctrl" || name == "control")
        return "Control_L";
    if (name == "alt")
        return "Alt_L";
    if (name == "super")
        return "Super_L";
    return nullptr;
}

struct Lookup {
    xkb_keysym_t sym;
    xkb_keycode_t found;
    xkb_keymap* keymap;
};

// The first key that types sym at its first level.
xkb_keycode_t keycodeOf(xkb_keymap* keymap, xkb_keysym_t sym) {
    Lookup lookup{sym, 0, keymap};
    xkb_keymap_key_for_each(
        keymap,
        [](xkb_keymap*, xkb_keycode_t key, void* data) {
            auto* l = static_cast<Lookup*>(data);
            const xkb_keysym_t* syms = nullptr;
            if (l->found == 0 &&
                xkb_keymap_key_get_syms_by_level(l->keymap, key, 0, 0, &syms) > 0 &&
                syms[0] == l->sym)
                l->found = key;
        },
        &lookup);
    return lookup.found;
}

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    wl_registry_add_listener(wl_display_get_registry(display), &listener, nullptr);
    wl_display_roundtrip(display);
    if (!manager || !seat) {
        std::fprintf(stderr, "the compositor offers no virtual keyboard\n");
        return 1;
    }
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{nullptr, nullptr, "us", nullptr, nullptr};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return 1;
    xkb_state* state = xkb_state_new(keymap);
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != ssize_t(size))
        return 1;
    zwp_virtual_keyboard_v1* keyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);

    uint32_t time = 0;
    // Each key goes to the compositor with the modifiers it leaves held.
    const auto send = [&](xkb_keycode_t key, bool down) {
        time += 10;
        xkb_state_update_key(state, key, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_key(keyboard, time, key - 8,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        zwp_virtual_keyboard_v1_modifiers(
            keyboard, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
    };
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        std::string command(line);
        while (!command.empty() && (command.back() == '\n' || command.back() == ' '))
            command.pop_back();
        if (command.rfind("key ", 0) != 0) {
            std::puts("unknown command");
            std::fflush(stdout);
            continue;
        }
        std::vector<xkb_keycode_t> keys;
        bool known = true;
        size_t from = 4;
        while (from <= command.size()) {
            const size_t plus = command.find('+', from + 1);
            const std::string name =
                command.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
            const char* modifier = modifierKey(name);
            const xkb_keysym_t sym =
                xkb_keysym_from_name(modifier ? modifier : name.c_str(), XKB_KEYSYM_NO_FLAGS);
            const xkb_keycode_t key = sym == XKB_KEY_NoSymbol ? 0 : keycodeOf(keymap, sym);
            known = known && key != 0;
            keys.push_back(key);
            if (plus == std::string::npos)
                break;
            from = plus + 1;
        }
        if (!known) {
            std::printf("unknown key in: %s\n", command.c_str());
            std::fflush(stdout);
            continue;
        }
        for (const xkb_keycode_t key : keys)
            send(key, true);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            send(*key, false);
        wl_display_roundtrip(display);
        std::puts("ok");
        std::fflush(stdout);
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_roundtrip(display);
    return 0;
}
