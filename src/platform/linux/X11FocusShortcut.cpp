/*
 * Keeps one key combination grabbed on the X root window and turns its presses into pressed(). The
 * Qt key becomes a keysym, the keyboard map gives the keycode for it, and that keycode is grabbed
 * once for each state of the two lock keys. The Grab record holds the keycode and modifiers last
 * tried; releasing and event matching both read it, so an old grab has to be released before
 * grab() overwrites the record. A changed keyboard map goes through the same release and grab.
 * Without an xcb connection there is no record and the sequence is merely stored.
 */
#include "platform/linux/X11FocusShortcut.h"

#include "platform/linux/Logging.h"
#include "platform/linux/X11KeyGrab.h"
#include "platform/linux/X11Support.h"

#include <QCoreApplication>
#include <array>
#include <cstdlib>
#include <utility>

namespace ovelin {

namespace {
constexpr xcb_keysym_t kAltL = 0xffe9;
constexpr xcb_keysym_t kAltR = 0xffea;
constexpr uint8_t kBadAccess = 10;

// The X keysym of a Qt key: Latin-1 keys are their own keysyms (letters in lower case), the
// rest from a short table of the keys a shortcut is made of. 0 for any other key.
xcb_keysym_t keysymOf(int key) {
    // Qt::Key_A is 0x41 and becomes 0x61, the keysym a letter key carries at its unshifted level.
    if ((key >= 0x20 && key <= 0x7e) || (key >= 0xa0 && key <= 0xff))
        return QChar(key).toLower().unicode();
    // Both numberings run without gaps, so F5 gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + xcb_keysym_t(key - Qt::Key_F1);
    static constexpr std::pair<int, xcb_keysym_t> named[] = {
        {Qt::Key_Escape, 0xff1b}, {Qt::Key_Tab, 0xff09},      {Qt::Key_Backspace, 0xff08},
        {Qt::Key_Return, 0xff0d}, {Qt::Key_Enter, 0xff8d},    {Qt::Key_Insert, 0xff63},
        {Qt::Key_Delete, 0xffff}, {Qt::Key_Pause, 0xff13},    {Qt::Key_Print, 0xff61},
        {Qt::Key_Home, 0xff50},   {Qt::Key_End, 0xff57},      {Qt::Key_Left, 0xff51},
        {Qt::Key_Up, 0xff52},     {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},
        {Qt::Key_PageUp, 0xff55}, {Qt::Key_PageDown, 0xff56}, {Qt::Key_Menu, 0xff67},
    };
    for (const auto& [qt, sym] : named) {
        if (qt == key)
            return sym;
    }
    return 0;
}

// The key that types a keysym (at its first level if any key does, else at any), and the
// modifier Alt is on (Mod1 when the map says nothing).
struct Combo {
    // 0 means no key was found; X keycodes start at 8, so it cannot be a real one.
    xcb_keycode_t keycode = 0;
    uint16_t altMask = XCB_MOD_MASK_1;
};

Combo comboFor(xcb_connection_t* conn, xcb_keysym_t keysym) {
    Combo combo;
    const xcb_setup_t* setup = xcb_get_setup(conn);
    const xcb_keycode_t first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    // Both requests go out before the first reply is awaited, so the two maps cost one round trip.
    const auto mapCookie = xcb_get_keyboard_mapping(conn, first, count);
    const auto modsCookie = xcb_get_modifier_mapping(conn);
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(conn, mapCookie, nullptr);
    xcb_get_modifier_mapping_reply_t* mods =
        xcb_get_modifier_mapping_reply(conn, modsCookie, nullptr);
    QList<xcb_keycode_t> alt;
    if (map) {
        const int perKey = map->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        xcb_keycode_t otherLevel = 0;
        // The map is a flat table with perKey keysyms for each keycode: with 7 per key, the
        // entries of keycode first + 2 start at index 14. Alt's keycodes are gathered on the same
        // pass, even when keysym is 0.
        for (int k = 0; k < count; ++k) {
            const xcb_keysym_t sym = syms[k * perKey];
            const auto code = static_cast<xcb_keycode_t>(first + k);
            if (keysym != 0 && sym == keysym && combo.keycode == 0)
                combo.keycode = code;
            else if (sym == kAltL || sym == kAltR)
                alt << code;
            for (int level = 1; keysym != 0 && otherLevel == 0 && level < perKey; ++level) {
                if (syms[k * perKey + level] == keysym)
                    otherLevel = code;
            }
        }
        // A key that needs Shift or another level is taken only when none has the keysym at its
        // first level.
        if (combo.keycode == 0)
            combo.keycode = otherLevel;
    }
    if (mods) {
        const int per = mods->keycodes_per_modifier;
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mods);
        // The table has eight rows of per keycodes: Shift, Lock, Control, then Mod1 to Mod5. An
        // Alt key in row 3 gives 1 << 3 = 8, which is XCB_MOD_MASK_1. Unused slots hold 0 and are
        // skipped.
        for (int m = 3; m < 8; ++m) { // Mod1 … Mod5
            for (int i = 0; i < per; ++i) {
                if (codes[m * per + i] != 0 && alt.contains(codes[m * per + i])) {
                    combo.altMask = static_cast<uint16_t>(1u << m);
                    // Ends the outer loop as well, so the lowest modifier with an Alt key wins.
                    m = 8;
                    break;
                }
            }
        }
    }
    std::free(map);
    std::free(mods);
    return combo;
}

} // namespace

struct X11FocusShortcut::Grab {
    x11::Connection x;
    x11::DigitKeys keys; // Super's and Num Lock's modifiers
    Combo combo;
    uint16_t held = 0; // the sequence's modifiers as X masks
    // A passive grab matches the modifier state exactly, so each lock state needs its own grab.
    // With Super on Mod4 (64), Alt on Mod1 (8) and Num Lock on Mod2 (16), held is 72 and the
    // variants are 72, 74, 88 and 90.
    std::array<uint16_t, 4> variants() const {
        return {held, static_cast<uint16_t>(held | XCB_MOD_MASK_LOCK),
                static_cast<uint16_t>(held | keys.numLockMask),
                static_cast<uint16_t>(held | XCB_MOD_MASK_LOCK | keys.numLockMask)};
    }
};

X11FocusShortcut::X11FocusShortcut(QObject* parent) : FocusShortcut(parent) {
    const std::optional<x11::Connection> x = x11::Connection::fromQt();
    if (!x)
        return;
    grab_ = std::make_unique<Grab>(Grab{*x, {}, {}, 0});
    grab();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void X11FocusShortcut::setSequence(const QKeySequence& sequence) {
    // Only the first combination counts: "Ctrl+K, Ctrl+C" is kept as Ctrl+K.
    const QKeySequence first = sequence.isEmpty() ? QKeySequence() : QKeySequence(sequence[0]);
    if (first == sequence_)
        return;
    // Must come before grab(), which replaces the keycode and mask that ungrab() needs.
    if (grab_ && active_)
        ungrab();
    sequence_ = first;
    if (grab_)
        grab();
}

X11FocusShortcut::~X11FocusShortcut() {
    if (!grab_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrab();
}

void X11FocusShortcut::grab() {
    xcb_connection_t* c = grab_->x.conn;
    // Read afresh each time, as a new keyboard map can move the modifiers too.
    grab_->keys = x11::digitKeys(c);
    active_ = false;
    if (sequence_.isEmpty()) {
        // Keycode 0 turns a later ungrab() into a no-op.
        grab_->combo = {};
        return;
    }
    const QKeyCombination key = sequence_[0];
    grab_->combo = comboFor(c, keysymOf(key.key()));
    const Qt::KeyboardModifiers mods = key.keyboardModifiers();
    grab_->held = static_cast<uint16_t>((mods & Qt::ShiftModifier ? XCB_MOD_MASK_SHIFT : 0) |
                                        (mods & Qt::ControlModifier ? XCB_MOD_MASK_CONTROL : 0) |
                                        (mods & Qt::AltModifier ? grab_->combo.altMask : 0) |
                                        (mods & Qt::MetaModifier ? grab_->keys.superMask : 0));
    if (grab_->combo.keycode == 0) {
        qCWarning(lcWorkspace) << "no key on this keyboard for"
                               << sequence_.toString(QKeySequence::PortableText);
        return;
    }
    // All requests before the first answer: one round trip.
    std::array<xcb_void_cookie_t, 4> cookies{};
    const auto variants = grab_->variants();
    for (std::size_t i = 0; i < variants.size(); ++i)
        cookies[i] = xcb_grab_key_checked(c, 0, grab_->x.root, variants[i], grab_->combo.keycode,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bool refused = false;
    // Goes on after a refusal so that each cookie is checked and each error freed. BadAccess is
    // the server's answer when another client has grabbed the same key and modifiers.
    for (xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            refused = refused || error->error_code == kBadAccess;
            std::free(error);
        }
    }
    active_ = !refused;
    if (refused) {
        // Some of the four variants may have been granted; ungrabbing one that was not has no
        // effect.
        ungrab(); // half a key is no key
        qCWarning(lcWorkspace) << "held by another program, left to it:"
                               << sequence_.toString(QKeySequence::PortableText);
    }
    xcb_flush(c);
}

void X11FocusShortcut::ungrab() {
    if (grab_->combo.keycode == 0)
        return;
    for (uint16_t variant : grab_->variants())
        xcb_ungrab_key(grab_->x.conn, grab_->combo.keycode, grab_->x.root, variant);
    xcb_flush(grab_->x.conn);
}

bool X11FocusShortcut::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client; the rest is the event's kind.
    const uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_MAPPING_NOTIFY) {
        // Another layout may put the letter on another key: grab that one instead.
        if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request != XCB_MAPPING_POINTER) {
            // Releases the old keycode while the record still has it. A grab refused earlier is
            // tried again here.
            if (active_)
                ungrab();
            grab();
        }
        return false;
    }
    if (!active_ || (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE))
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    const uint16_t held = grab_->held;
    // Asks only that the wanted modifiers are down, so lock bits in the state do no harm. If a
    // modifier is let go before the key, the release fails this test and passes on to Qt.
    if (key->event != grab_->x.root || key->detail != grab_->combo.keycode ||
        (key->state & held) != held)
        return false;
    if (kind == XCB_KEY_PRESS)
        Q_EMIT pressed();
    // The release is swallowed like the press, though it emits nothing.
    return true;
}

} // namespace ovelin
