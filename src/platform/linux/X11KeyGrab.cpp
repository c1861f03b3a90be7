/*
 * Turns the server's keyboard and modifier maps into keycodes and masks, and uses these to grab
 * the digit keys on a root window, to release them and to recognise their events. The same
 * DigitKeys must go through grab, lookup and release: a release with other codes or masks would
 * leave the old grabs in place. The functions keep no state of their own, so the caller holds the
 * keys.
 */
#include "platform/linux/X11KeyGrab.h"

#include <cstdlib>
#include <memory>

namespace ovelin::x11 {

namespace {
constexpr xcb_keysym_t kSuperL = 0xffeb;
constexpr xcb_keysym_t kSuperR = 0xffec;
constexpr xcb_keysym_t kNumLock = 0xff7f;
constexpr xcb_keysym_t kDigitOne = 0x31;
constexpr uint8_t kBadAccess = 10;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// With Num Lock on Mod2 the result is 0, 2, 16 and 18. A grab matches the modifier state exactly,
// so each combination of locks needs its own.
std::array<uint16_t, 4> lockVariants(const DigitKeys& keys) {
    return {0, XCB_MOD_MASK_LOCK, keys.numLockMask,
            static_cast<uint16_t>(XCB_MOD_MASK_LOCK | keys.numLockMask)};
}
} // namespace

DigitKeys digitKeys(xcb_connection_t* conn) {
    DigitKeys keys;
    const xcb_setup_t* setup = xcb_get_setup(conn);
    const xcb_keycode_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const xcb_get_keyboard_mapping_cookie_t mapCookie =
        xcb_get_keyboard_mapping(conn, first, count);
    // Sent before the keyboard reply is read, so both answers share one round trip.
    const xcb_get_modifier_mapping_cookie_t modsCookie = xcb_get_modifier_mapping(conn);
    Reply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(conn, mapCookie, nullptr), &std::free);
    Reply<xcb_get_modifier_mapping_reply_t> mods(
        xcb_get_modifier_mapping_reply(conn, modsCookie, nullptr), &std::free);
    if (!map)
        return keys;
    const int perKey = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    QList<xcb_keycode_t> super, numLock;
    for (int k = 0; k < count; ++k) {
        const auto code = static_cast<xcb_keycode_t>(first + k);
        for (int level = 0; level < perKey; ++level) {
            const xcb_keysym_t sym = syms[k * perKey + level];
            // The first keycode that has a digit keeps it. Keysym 0x33 goes to index 2, the entry
            // for digit 3.
            if (sym >= kDigitOne && sym < kDigitOne + 9 && keys.keycodes[sym - kDigitOne] == 0)
                keys.keycodes[sym - kDigitOne] = code;
            else if (level == 0 && (sym == kSuperL || sym == kSuperR))
                super << code;
            else if (level == 0 && sym == kNumLock)
                numLock << code;
        }
    }
    if (!mods)
        return keys;
    const int perModifier = mods->keycodes_per_modifier;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mods.get());
    bool superFound = false;
    // Each modifier has a row of perModifier codes, with 0 for an empty slot. A Super key in row 6
    // gives 1 << 6 = 64, which is Mod4. The first row with Super wins; without one the default
    // mask stays.
    for (int m = 3; m < 8; ++m) { // Mod1 … Mod5
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[m * perModifier + i];
            if (code == 0)
                continue;
            if (!superFound && super.contains(code)) {
                keys.superMask = static_cast<uint16_t>(1u << m);
                superFound = true;
            }
            if (numLock.contains(code))
                keys.numLockMask = static_cast<uint16_t>(1u << m);
        }
    }
    return keys;
}

QList<int> grabDigits(xcb_connection_t* conn, xcb_window_t root, const DigitKeys& keys) {
    // Every request goes out before the first answer is read: one round trip in all.
    const std::array<uint16_t, 4> variants = lockVariants(keys);
    std::array<std::array<xcb_void_cookie_t, 4>, 9> cookies{};
    for (int d = 0; d < 9; ++d) {
        if (keys.keycodes[d] == 0)
            continue;
        for (int v = 0; v < 4; ++v)
            cookies[d][v] =
                xcb_grab_key_checked(conn, 0, root, keys.superMask | variants[v], keys.keycodes[d],
                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    QList<int> taken;
    for (int d = 0; d < 9; ++d) {
        if (keys.keycodes[d] == 0)
            continue;
        bool refused = false;
        for (xcb_void_cookie_t cookie : cookies[d]) {
            // Only BadAccess, a grab held by another client, marks the digit as taken, but any
            // error returned here has to be freed.
            if (xcb_generic_error_t* error = xcb_request_check(conn, cookie)) {
                refused = refused || error->error_code == kBadAccess;
                std::free(error);
            }
        }
        if (refused) {
            // Half a key is no key: leave every variant to its owner.
            for (uint16_t variant : variants)
                xcb_ungrab_key(conn, keys.keycodes[d], root, keys.superMask | variant);
            taken << d + 1;
        }
    }
    // The ungrab requests above have no reply to wait for, so they could otherwise sit in the
    // output buffer.
    xcb_flush(conn);
    return taken;
}

void ungrabDigits(xcb_connection_t* conn, xcb_window_t root, const DigitKeys& keys) {
    for (xcb_keycode_t code : keys.keycodes) {
        if (code == 0)
            continue;
        for (uint16_t variant : lockVariants(keys))
            xcb_ungrab_key(conn, code, root, keys.superMask | variant);
    }
    xcb_flush(conn);
}

// Lock bits in the state are ignored, so all four grabbed variants give the same digit.
int digitOf(const DigitKeys& keys, xcb_keycode_t keycode, uint16_t state) {
    if (!(state & keys.superMask))
        return 0;
    for (int d = 0; d < 9; ++d) {
        if (keys.keycodes[d] != 0 && keys.keycodes[d] == keycode)
            return d + 1;
    }
    return 0;
}

} // namespace ovelin::x11
