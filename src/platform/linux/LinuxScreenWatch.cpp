/*
 * Keeps two flags, blanked_ from the X screen saver and locked_ from logind, and reports when
 * their combination flips between seen and unseen. The constructor first sets up the X side, which
 * reads its initial state synchronously, then starts a chain of bus calls: find the session,
 * subscribe to its property changes, read LockedHint. Later X events and bus replies all go
 * through setState(), each passing the other source's flag unchanged. Either source may be absent;
 * its flag then stays false and the other alone decides.
 */
#include "platform/linux/LinuxScreenWatch.h"

#include "platform/linux/X11Support.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <cstdlib>
#include <unistd.h>
#include <xcb/screensaver.h>

namespace ovelin {

namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kLockedHint = QStringLiteral("LockedHint");
// A bus that does not answer soon is treated as an unlocked session.
constexpr int kBusTimeoutMs = 2000;

// CYCLE counts as showing too: it is sent when an active saver moves to its next image, so
// treating it as off would report the screens as seen.
bool saverShows(std::uint8_t state) {
    return state == XCB_SCREENSAVER_STATE_ON || state == XCB_SCREENSAVER_STATE_CYCLE;
}

} // namespace

LinuxScreenWatch::LinuxScreenWatch(const QDBusConnection& systemBus, QObject* parent)
    : ScreenWatch(parent), bus_(systemBus) {
    watchX11();
    if (bus_.isConnected())
        findSession();
}

LinuxScreenWatch::~LinuxScreenWatch() {
    // The application object may be gone before this one, and the filter is installed only when
    // the X setup got to its end.
    if (filtering_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void LinuxScreenWatch::watchX11() {
    const std::optional<x11::Connection> x = x11::Connection::fromQt();
    if (!x)
        return;
    xcb_connection_t* c = x->conn;
    const xcb_query_extension_reply_t* saver = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!saver || !saver->present)
        return;
    // Extension event numbers are assigned by the server at run time, so this one is computed from
    // the extension's base.
    saverNotify_ = saver->first_event + XCB_SCREENSAVER_NOTIFY;
    // Select first, then ask for the state: a change in between is reported, not lost.
    xcb_screensaver_select_input(c, x->root, XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
    xcb_screensaver_query_info_reply_t* info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, x->root), nullptr);
    if (info) {
        // Set directly rather than through setState(): this runs in the constructor, before anyone
        // can be connected to seenChanged.
        blanked_ = saverShows(info->state);
        std::free(info);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    filtering_ = true;
}

bool LinuxScreenWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client with SendEvent; masking it off leaves the
    // event number.
    if ((event->response_type & 0x7f) != saverNotify_)
        return false;
    auto* notify = reinterpret_cast<xcb_screensaver_notify_event_t*>(event);
    setState(saverShows(notify->state), locked_);
    // Never consumes the event, so Qt and other filters still get it.
    return false;
}

void LinuxScreenWatch::findSession() {
    // The session Ovelin was started in; a process started outside one (a user service) is
    // asked about by its own pid, which logind maps to the user's display session.
    const QByteArray id = qgetenv("XDG_SESSION_ID");
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogin1, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"),
        id.isEmpty() ? QStringLiteral("GetSessionByPID") : QStringLiteral("GetSession"));
    if (id.isEmpty())
        call << static_cast<quint32>(::getpid());
    else
        call << QString::fromUtf8(id);
    // Parented to this and connected with this as context, so a reply arriving after destruction
    // calls nothing.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError())
            return; // no logind, or not in a session: nothing locks
        watchSession(reply.value().path());
    });
}

void LinuxScreenWatch::watchSession(const QString& path) {
    sessionPath_ = path;
    // Connect before reading, so a change in between is not lost.
    bus_.connect(kLogin1, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                 SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    readLockedHint();
}

void LinuxScreenWatch::readLockedHint() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kLogin1, sessionPath_, kProperties, QStringLiteral("Get"));
    call << kSessionInterface << kLockedHint;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // On an error or timeout locked_ keeps its last value.
        if (!reply.isError())
            setState(blanked_, reply.value().variant().toBool());
    });
}

void LinuxScreenWatch::sessionPropertiesChanged(const QString& interface,
                                                const QVariantMap& changed,
                                                const QStringList& invalidated) {
    // The signal covers every interface at the session's path.
    if (interface != kSessionInterface)
        return;
    // A change may carry the new value or merely name the property as invalidated, in which case
    // it has to be fetched.
    if (const auto it = changed.constFind(kLockedHint); it != changed.constEnd())
        setState(blanked_, it->toBool());
    else if (invalidated.contains(kLockedHint))
        readLockedHint();
}

void LinuxScreenWatch::setState(bool blanked, bool locked) {
    // Taken before the flags change, so overlapping causes give one signal: locking an already
    // blanked screen stays unseen and emits nothing.
    const bool wasSeen = isSeen();
    blanked_ = blanked;
    locked_ = locked;
    if (isSeen() != wasSeen)
        Q_EMIT seenChanged(isSeen());
}

} // namespace ovelin
