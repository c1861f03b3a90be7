/*
 * Keeps a table of other applications' windows in step with the X server and publishes a summary
 * of it. Root property events add and drop entries or restamp the active one, while events of a
 * single window read its properties again or remove it. New windows go through request, collect,
 * matchWindow and groupKey, in that order, before they enter the table. Changes to it end in
 * publish, which compares the new summary with the last one and signals only a difference. A
 * single rising counter supplies the stamps behind the most-recently-used order.
 */
#include "platform/linux/X11WindowTracker.h"

#include "platform/linux/WindowIcon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <functional>

namespace ovelin {

// The member order matters: request() fills this by position, so a property moved here must move
// there too.
struct X11WindowTracker::Fetch {
    x11::PropertyRequest wmClass, pid, type, state, gtkId, kdeFile;
};

// The root's events are selected before the first read, so a change during that read still arrives
// as an event. Signals emitted in here reach no outside receiver, as none can be connected yet;
// callers read the initial state through the getters.
X11WindowTracker::X11WindowTracker(const x11::Connection& x, QObject* parent)
    : WindowList(parent), x_(x), atoms_(x11::internAtoms(x.conn)) {
    x11::addEventMask(x_.conn, x_.root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    QCoreApplication::instance()->installNativeEventFilter(this);
    readClientList();
    readActiveWindow();
    xcb_flush(x_.conn);
}

// The application object may already be gone when this runs, hence the test.
X11WindowTracker::~X11WindowTracker() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Matches again from the stored identity and pid, without fetching those properties anew. The path
// has to be set before the group, because groupKey() gives no group to a window with a path.
void X11WindowTracker::setMatcher(AppMatcher matcher) {
    matcher_ = std::move(matcher);
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        it->path = matchWindow(*it);
        it->group = groupKey(it.key(), *it);
    }
    publish();
}

std::optional<quint32> X11WindowTracker::mostRecentWindow(const QString& path) const {
    std::optional<quint32> best;
    quint64 bestStamp = 0;
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        // Stamps start at 1, but the test of best, not the initial 0, is what admits the first
        // candidate.
        if (it->normal && it->path == path && (!best || it->stamp > bestStamp)) {
            best = it.key();
            bestStamp = it->stamp;
        }
    }
    return best;
}

QList<quint32> X11WindowTracker::windowsOf(const QString& path) const {
    return windowsWhere([&path](const Window& w) { return w.normal && w.path == path; });
}

QList<quint32> X11WindowTracker::windowsOfGroup(const QString& key) const {
    return windowsWhere([&key](const Window& w) { return !w.group.isEmpty() && w.group == key; });
}

QImage X11WindowTracker::icon(quint32 window) const {
    // Up to a 1024-pixel square and its smaller sizes; anything beyond is cut off and refused.
    x11::PropertyRequest request(x_.conn, window, atoms_[x11::NetWmIcon], XCB_ATOM_CARDINAL,
                                 2 * 1024 * 1024);
    // The limit counts 32-bit values: 1024 x 1024 pixels are 1,048,576 of them, and the halved
    // sizes add about a third, which stays below 2,097,152.
    return WindowIcon::largest(request.values32());
}

QList<xcb_window_t>
X11WindowTracker::windowsWhere(const std::function<bool(const Window&)>& take) const {
    QList<std::pair<quint64, xcb_window_t>> found;
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        if (take(*it))
            found.append({it->stamp, it.key()});
    }
    // Sorts by stamp, highest first, so the front is the most recently used window. The counter
    // rises before each use, so no two stamps are equal and the window id never decides.
    std::sort(found.begin(), found.end(), std::greater<>());
    QList<xcb_window_t> windows;
    windows.reserve(found.size());
    for (const auto& [stamp, window] : found)
        windows.append(window);
    return windows;
}

QString X11WindowTracker::title(quint32 window) const {
    x11::PropertyRequest netName(x_.conn, window, atoms_[x11::NetWmName], atoms_[x11::Utf8String],
                                 256);
    // Asked for before the first reply is read, so the fallback costs no second wait. With neither
    // property set the title is empty, and callers must cope with that.
    x11::PropertyRequest name(x_.conn, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 256);
    if (const std::optional<QByteArray> utf8 = netName.bytes(); utf8 && !utf8->isEmpty())
        return QString::fromUtf8(*utf8);
    // WM_NAME is Latin-1 (STRING) or compound text; the common case reads right as Latin-1.
    return QString::fromLatin1(name.bytes().value_or(QByteArray()));
}

void X11WindowTracker::sendToRoot(xcb_window_t window, xcb_atom_t type, uint32_t data0,
                                  uint32_t data1) {
    xcb_client_message_event_t ev;
    // Clears the data words that are not set below, which travel in the message as well.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = window;
    ev.type = type;
    ev.data.data32[0] = data0;
    ev.data.data32[1] = data1;
    // The window manager holds the redirect selection on the root, so this mask is what delivers
    // the message to it. The message is a request, and the table changes only when later events
    // report a result.
    xcb_send_event(x_.conn, 0, x_.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(x_.conn);
}

void X11WindowTracker::activate(quint32 window) {
    // Source indication 2 (a pager), which window managers obey; then the time.
    sendToRoot(window, atoms_[x11::NetActiveWindow], 2, XCB_CURRENT_TIME);
}

void X11WindowTracker::close(quint32 window) {
    // The time, then source indication 2 (a pager).
    sendToRoot(window, atoms_[x11::NetCloseWindow], XCB_CURRENT_TIME, 2);
}

// Stamps are handed out anew in client list order, so the earlier use order is lost except that a
// tracked active window comes out on top. Clearing is not published separately; readClientList()
// publishes the outcome.
void X11WindowTracker::rescan() {
    windows_.clear();
    readClientList();
    readActiveWindow();
}

// Returns false on each path, so Qt still handles the events seen here.
bool X11WindowTracker::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client and is masked off: 0x91 becomes 0x11,
        // which is DestroyNotify.
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (windows_.contains(destroyed->window))
                forget(destroyed->window);
            return false;
        }
    }
    const auto* pn = x11::asPropertyNotify(type, message);
    if (!pn)
        return false;
    if (pn->window == x_.root) {
        if (pn->atom == atoms_[x11::NetClientList])
            readClientList();
        else if (pn->atom == atoms_[x11::NetActiveWindow])
            readActiveWindow();
    } else if (windows_.contains(pn->window)) {
        // These are the properties that collect() turns into identity, kind and urgency. A pid
        // change alone triggers nothing.
        if (pn->atom == XCB_ATOM_WM_CLASS || pn->atom == atoms_[x11::NetWmState] ||
            pn->atom == atoms_[x11::NetWmWindowType] || pn->atom == atoms_[x11::GtkApplicationId] ||
            pn->atom == atoms_[x11::KdeNetWmDesktopFile])
            refetch(pn->window);
    }
    return false;
}

X11WindowTracker::Fetch X11WindowTracker::request(xcb_window_t w) {
    xcb_connection_t* c = x_.conn;
    return Fetch{
        {c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256},
        {c, w, atoms_[x11::NetWmPid], XCB_ATOM_CARDINAL, 1},
        {c, w, atoms_[x11::NetWmWindowType], XCB_ATOM_ATOM, 32},
        {c, w, atoms_[x11::NetWmState], XCB_ATOM_ATOM, 32},
        {c, w, atoms_[x11::GtkApplicationId], atoms_[x11::Utf8String], 256},
        {c, w, atoms_[x11::KdeNetWmDesktopFile], atoms_[x11::Utf8String], 256},
    };
}

// Waits for the replies and fills everything but the stamp, so a refetched window keeps its place
// in the use order. When it returns false, the entry is untouched.
bool X11WindowTracker::collect(xcb_window_t window, Fetch& f, Window& w) {
    const QByteArray wmClass = f.wmClass.bytes().value_or(QByteArray());
    if (f.wmClass.windowGone())
        return false; // the other replies are errors too and are discarded with the fetch
    // WM_CLASS is "instance\0class\0".
    const QList<QByteArray> parts = wmClass.split('\0');
    // For example "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty rest. A missing
    // property gives one empty part, so both names end up empty.
    w.identity.instance = parts.size() > 0 ? QString::fromLocal8Bit(parts[0]) : QString();
    w.identity.windowClass = parts.size() > 1 ? QString::fromLocal8Bit(parts[1]) : QString();
    const QList<uint32_t> pid = f.pid.values32();
    w.pid = pid.isEmpty() ? 0 : pid.first();
    const QList<uint32_t> types = f.type.values32();
    const QList<uint32_t> states = f.state.values32();
    const QByteArray gtk = f.gtkId.bytes().value_or(QByteArray());
    const QByteArray kde = f.kdeFile.bytes().value_or(QByteArray());
    w.identity.desktopHint = QString::fromUtf8(!gtk.isEmpty() ? gtk : kde);

    // A window that sets no type counts as ordinary. One that lists both dialog and dock passes
    // here but is still ruled out by shellType.
    const bool ordinaryType = types.isEmpty() ||
                              types.contains(atoms_[x11::NetWmWindowTypeNormal]) ||
                              types.contains(atoms_[x11::NetWmWindowTypeDialog]);
    const bool shellType = types.contains(atoms_[x11::NetWmWindowTypeDock]) ||
                           types.contains(atoms_[x11::NetWmWindowTypeDesktop]);
    w.normal = ordinaryType && !shellType && !states.contains(atoms_[x11::NetWmStateSkipTaskbar]);
    w.urgent = states.contains(atoms_[x11::NetWmStateDemandsAttention]);
    // Needs identity, pid and normal from above, and groupKey() in turn needs the path.
    w.path = matchWindow(w);
    w.group = groupKey(window, w);
    return true;
}

QString X11WindowTracker::matchWindow(const Window& w) const {
    if (!w.normal)
        return {};
    const uint32_t pid = w.pid;
    // The executable is looked up only if the matcher calls the function, for pid 4242 through
    // /proc/4242/exe. An unknown pid or an unresolvable link gives an empty path.
    return matcher_.match(w.identity, [pid]() -> QString {
        if (pid == 0)
            return {};
        return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
    });
}

// Applies the difference between the server's list and the table. Known windows keep their data
// and stamp; an empty list drops them all.
void X11WindowTracker::readClientList() {
    const QList<uint32_t> clients =
        x11::PropertyRequest(x_.conn, x_.root, atoms_[x11::NetClientList], XCB_ATOM_WINDOW,
                             1u << 16)
            .values32();
    const QList<xcb_window_t> own = x11::ownWindows();
    QSet<xcb_window_t> listed;
    listed.reserve(clients.size());
    QList<xcb_window_t> added;
    for (uint32_t w : clients) {
        if (own.contains(w))
            continue;
        listed.insert(w);
        if (!windows_.contains(w))
            added.append(w);
    }
    // Hear about later changes of class, type and state, and about the window's destruction:
    // selected before reading, so no change falls between the two. Added to the mask: Qt
    // watches some foreign windows too.
    x11::addEventMask(x_.conn, added,
                      XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    // Requests for all new windows go out before any reply is awaited, so a burst of windows does
    // not cost one wait each.
    std::vector<std::pair<xcb_window_t, Fetch>> fresh;
    fresh.reserve(added.size());
    for (xcb_window_t w : added)
        fresh.emplace_back(w, request(w));
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (!listed.contains(it.key()))
            it = windows_.erase(it);
        else
            ++it;
    }
    // Client list order is mapping order: later windows count as more recent.
    for (auto& [window, fetch] : fresh) {
        Window w;
        // Destroyed since the list was read; it never entered the table, so there is nothing to
        // forget.
        if (!collect(window, fetch, w))
            continue;
        w.stamp = ++clock_;
        windows_.insert(window, std::move(w));
    }
    publish();
}

void X11WindowTracker::readActiveWindow() {
    const QList<uint32_t> active =
        x11::PropertyRequest(x_.conn, x_.root, atoms_[x11::NetActiveWindow], XCB_ATOM_WINDOW, 1)
            .values32();
    // No active window, or one that is not tracked such as our own, leaves the stamps alone, so
    // the last used application window stays the most recent.
    if (active.isEmpty())
        return;
    if (auto it = windows_.find(active.first()); it != windows_.end()) {
        it->stamp = ++clock_;
        Q_EMIT activeWindowChanged(active.first());
    }
}

void X11WindowTracker::refetch(xcb_window_t window) {
    Fetch f = request(window);
    auto it = windows_.find(window);
    if (it == windows_.end())
        return;
    // Writes straight into the table entry, so nothing may insert or remove entries until
    // collect() returns.
    if (!collect(window, f, *it)) {
        // This invalidates the iterator and publishes by itself, hence the return.
        forget(window);
        return;
    }
    publish();
}

void X11WindowTracker::forget(xcb_window_t window) {
    windows_.remove(window);
    publish();
}

// Falls back from class to instance to the window id. Window 0x3a00007 with neither name becomes a
// group of its own, "window 0x3a00007", a prefix that publish() looks for.
QString X11WindowTracker::groupKey(xcb_window_t window, const Window& w) {
    if (!w.normal || !w.path.isEmpty())
        return {};
    if (!w.identity.windowClass.isEmpty())
        return w.identity.windowClass;
    if (!w.identity.instance.isEmpty())
        return w.identity.instance;
    return QStringLiteral("window 0x%1").arg(window, 0, 16);
}

void X11WindowTracker::publish() {
    QSet<QString> next;
    QSet<QString> urgentPaths, urgentGroups;
    QHash<QString, xcb_window_t> groupWindow; // one window of each group, for its name
    QSet<xcb_window_t> listed; // a window more or less changes a tile's count of windows
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        // Path and group exclude each other, and a window that is not normal has neither, so it is
        // left out of the summary.
        if (!it->path.isEmpty()) {
            listed.insert(it.key());
            next.insert(it->path);
            if (it->urgent)
                urgentPaths.insert(it->path);
        } else if (!it->group.isEmpty()) {
            groupWindow.insert(it->group, it.key());
            if (it->urgent)
                urgentGroups.insert(it->group);
        }
    }
    QList<WindowGroup> groups;
    for (auto it = groupWindow.constBegin(); it != groupWindow.constEnd(); ++it) {
        const Window& w = windows_[it.value()];
        // Java's toolkit names every frame alike; a window without a class says nothing either.
        const QString& cls = w.identity.windowClass;
        const bool meaningless = cls.isEmpty() || cls.startsWith(QLatin1String("sun-awt-")) ||
                                 it.key().startsWith(QLatin1String("window 0x"));
        // title() waits for the server, so it is asked only where the class says nothing. If the
        // title is empty too, the key serves as the name.
        QString name = meaningless ? title(it.value()) : cls;
        if (name.isEmpty())
            name = it.key();
        groups.append({it.key(), name});
    }
    // Hash order is arbitrary; sorting gives equal content an equal list for the comparison below.
    // The key settles the order of groups with the same name.
    std::sort(groups.begin(), groups.end(), [](const WindowGroup& a, const WindowGroup& b) {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        return byName != 0 ? byName < 0 : a.key < b.key;
    });
    // A second window of an entry leaves the paths equal but changes listed, so it is still
    // announced.
    if (next == paths_ && groups == groups_ && urgentPaths == urgentPaths_ &&
        urgentGroups == urgentGroups_ && listed == listed_)
        return;
    // Stored before the signal, so receivers that call the getters see the new state.
    listed_ = std::move(listed);
    paths_ = std::move(next);
    groups_ = std::move(groups);
    urgentPaths_ = std::move(urgentPaths);
    urgentGroups_ = std::move(urgentGroups);
    Q_EMIT pathsChanged();
}

} // namespace ovelin
