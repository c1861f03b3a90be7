#pragma once

// Passive grabs of Super+1 … Super+9 on a root window. Internal to the platform library.

#include <QList>
#include <array>
#include <cstdint>
#include <xcb/xcb.h>

namespace ovelin::x11 {

struct DigitKeys {
    std::array<xcb_keycode_t, 9> keycodes{}; // for 1 … 9; 0 where the keyboard has none
    uint16_t superMask = XCB_MOD_MASK_4;
    uint16_t numLockMask = XCB_MOD_MASK_2;
};

// Reads the keyboard and modifier maps: the keys that type the digits (in any shift level, so
// layouts with shifted digits keep the number row) and the modifiers of Super and Num Lock.
DigitKeys digitKeys(xcb_connection_t* conn);

// Grabs Super+digit with each combination of Num Lock and Caps Lock, so the keys work with
// either lock on. A digit whose key another client holds is released again and answered.
QList<int> grabDigits(xcb_connection_t* conn, xcb_window_t root, const DigitKeys& keys);
void ungrabDigits(xcb_connection_t* conn, xcb_window_t root, const DigitKeys& keys);

// The digit (1 … 9) a key press of the grab stands for; 0 for any other key.
int digitOf(const DigitKeys& keys, xcb_keycode_t keycode, uint16_t state);

} // namespace ovelin::x11
