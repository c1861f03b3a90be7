/*
 * Keeps one record per toplevel window and derives from the records the sets, groups and orderings
 * that the rest of the program reads. A protocol subclass calls addWindow(), then applyState() for
 * each change and removeWindow() at the end; changes queue a single publish(), which rebuilds the
 * sets and signals only on a difference. Queries such as windowsOf() and coverings() read the live
 * records, so they can be ahead of the published sets. ToplevelFrames turns the coverings into
 * screen rectangles.
 */
#include "platform/linux/WaylandWindowList.h"

#include "platform/linux/ForeignToplevelList.h"
#include "platform/linux/PlasmaWindowList.h"
#include "platform/linux/WaylandConnection.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace ovelin {

std::unique_ptr<WaylandWindowList> WaylandWindowList::create(std::shared_ptr<WaylandConnection> c,
                                                             const QString& ownAppId,
                                                             int timeoutMs) {
    if (!c)
        return nullptr;
    std::unique_ptr<WaylandWindowList> list = PlasmaWindowList::create(c, ownAppId, timeoutMs);
    if (!list)
        list = ForeignToplevelList::create(c, ownAppId, timeoutMs);
    if (list) {
        // Reading starts only now that the protocol has bound its globals. The direct publish()
        // fills the sets from the states applied so far, so the caller need not wait for a queued
        // one.
        c->watch();
        list->publish();
    }
    return list;
}

WaylandWindowList::WaylandWindowList(std::shared_ptr<WaylandConnection> c, QString ownAppId)
    : connection_(std::move(c)), ownAppId_(std::move(ownAppId)) {}

WaylandWindowList::~WaylandWindowList() = default;

// Ids count up from 1 and are not handed out again after a removal. The record stays out of every
// query that goes through shown() until applyState() marks it listed.
quint32 WaylandWindowList::addWindow() {
    const quint32 id = nextId_++;
    windows_.insert(id, Window{});
    return id;
}

void WaylandWindowList::applyState(quint32 id, const State& state) {
    const auto it = windows_.find(id);
    if (it == windows_.end())
        return;
    Window& w = *it;
    // Compared before the new state is stored. Matching depends on the application id alone, so a
    // changed title does not run the matcher again.
    const bool renamed = !w.listed || w.state.appId != state.appId;
    // Most recently used: when it is first listed and each time it becomes the active one.
    if (!w.listed || (state.activated && !w.state.activated))
        w.stamp = ++clock_;
    // Activation counts as a move because coverings() tells windows of the active application from
    // others. A change of title or urgency alone leaves the flag as it was.
    placesMoved_ = placesMoved_ || !w.listed || w.state.outputs != state.outputs ||
                   w.state.maximized != state.maximized || w.state.fullscreen != state.fullscreen ||
                   w.state.minimized != state.minimized || w.state.activated != state.activated;
    w.state = state;
    w.listed = true;
    if (renamed)
        rematch(id, w);
    schedulePublish();
}

void WaylandWindowList::removeWindow(quint32 id) {
    if (windows_.remove(id)) {
        placesMoved_ = true;
        schedulePublish();
    }
}

WindowPlace WaylandWindowList::place(quint32 window) const {
    const auto it = windows_.constFind(window);
    if (it == windows_.constEnd())
        return {};
    WindowPlace place;
    place.outputs = it->state.outputs;
    return place;
}

// Without a shown active window, or when that window has no application id, no covering is marked
// as the active application's; otherwise two windows with empty ids would seem to belong together.
QList<WaylandWindowList::Covering> WaylandWindowList::coverings() const {
    const std::optional<quint32> active = activeWindow();
    const QString activeAppId = active ? windows_.value(*active).state.appId : QString();
    QList<Covering> out;
    for (const Window& w : windows_) {
        if (!shown(w) || w.state.minimized || !(w.state.maximized || w.state.fullscreen))
            continue;
        out.append({w.state.outputs, !activeAppId.isEmpty() && w.state.appId == activeAppId});
    }
    return out;
}

// Only a reference to the list is kept, so the list must outlive the use of this object.
ToplevelFrames::ToplevelFrames(const WaylandWindowList& list, OutputPlaces outputs, QObject* parent)
    : WindowFrames(parent), list_(list), outputs_(std::move(outputs)) {
    if (!outputs_) {
        outputs_ = [] {
            QList<std::pair<QString, QRect>> places;
            for (const QScreen* screen : QGuiApplication::screens())
                places.append({screen->name(), screen->geometry()});
            return places;
        };
    }
    connect(&list_, &WindowList::placesChanged, this, &WindowFrames::changed);
}

// Gives one rectangle per window and output: a maximised window on two known outputs adds two, and
// two such windows on one output add the same rectangle twice. Output names that match no screen
// add nothing.
QList<QRect> ToplevelFrames::frames(Scope scope) const {
    QList<QRect> out;
    const QList<std::pair<QString, QRect>> outputs = outputs_();
    for (const WaylandWindowList::Covering& c : list_.coverings()) {
        if (scope == Scope::activeApplication && !c.activeApplication)
            continue;
        for (const auto& [name, place] : outputs) {
            if (c.outputs.contains(name))
                out.append(place);
        }
    }
    return out;
}

// An empty own application id turns the last test off, since it would otherwise hide each window
// that reports no id.
bool WaylandWindowList::shown(const Window& w) const {
    return w.listed && !w.state.hidden && (ownAppId_.isEmpty() || w.state.appId != ownAppId_);
}

// Matches each record again, hidden ones included, because a window may be shown later without its
// id changing. Publishes directly, so the sets are up to date on return.
void WaylandWindowList::setMatcher(AppMatcher matcher) {
    matcher_ = std::move(matcher);
    for (auto it = windows_.begin(); it != windows_.end(); ++it)
        rematch(it.key(), *it);
    publish();
}

void WaylandWindowList::rematch(quint32 id, Window& w) const {
    // An application id is usually the desktop file id (org.gnome.Nautilus, firefox, foot),
    // a Flatpak id, or what an X11 client would give as its class.
    const QString& appId = w.state.appId;
    const WindowIdentity identity{appId, appId, appId};
    w.path = appId.isEmpty() ? QString() : matcher_.match(identity);
    // A window without an application id gets a group of its own: id 7 becomes "toplevel-7".
    // Windows that share an unmatched id share one group.
    w.group = !w.path.isEmpty()  ? QString()
              : !appId.isEmpty() ? appId
                                 : QStringLiteral("toplevel-%1").arg(id);
}

// The flag lets a burst of changes share one queued call. It is cleared before publish() runs, so
// a change made by a signal handler queues another.
void WaylandWindowList::schedulePublish() {
    if (publishQueued_)
        return;
    publishQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            publishQueued_ = false;
            publish();
        },
        Qt::QueuedConnection);
}

void WaylandWindowList::publish() {
    // Sent ahead of the comparison below, since a window can move or be maximised without altering
    // any set. The flag is reset before the signal, so changes made by a handler count for the
    // next round.
    if (std::exchange(placesMoved_, false))
        Q_EMIT placesChanged();
    QSet<QString> paths, urgentPaths, urgentGroups;
    QSet<quint32> listed; // a window more or less changes a tile's count of windows
    QHash<QString, QString> groupNames;
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        const Window& w = *it;
        if (!shown(w))
            continue;
        if (!w.path.isEmpty()) {
            listed.insert(it.key());
            paths.insert(w.path);
            if (w.state.urgent)
                urgentPaths.insert(w.path);
        } else {
            if (!groupNames.contains(w.group))
                groupNames.insert(w.group, w.state.appId.isEmpty() ? w.state.title : w.state.appId);
            if (w.state.urgent)
                urgentGroups.insert(w.group);
        }
    }
    QList<WindowGroup> groups;
    for (auto it = groupNames.constBegin(); it != groupNames.constEnd(); ++it)
        groups.append({it.key(), it.value()});
    // The hash yields its keys in no fixed order, and the comparison with the previous list needs
    // a stable one. The key decides between names that differ only in case.
    std::sort(groups.begin(), groups.end(), [](const WindowGroup& a, const WindowGroup& b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.key < b.key;
    });
    if (paths == paths_ && groups == groups_ && urgentPaths == urgentPaths_ &&
        urgentGroups == urgentGroups_ && listed == listed_)
        return;
    // The members are replaced before the signal, so handlers that call the getters read the new
    // sets.
    paths_ = std::move(paths);
    groups_ = std::move(groups);
    urgentPaths_ = std::move(urgentPaths);
    urgentGroups_ = std::move(urgentGroups);
    listed_ = std::move(listed);
    Q_EMIT pathsChanged();
}

QList<quint32>
WaylandWindowList::windowsWhere(const std::function<bool(const Window&)>& take) const {
    QList<QPair<quint64, quint32>> found;
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        if (shown(*it) && take(*it))
            found.append({it->stamp, it.key()});
    }
    // Descending by stamp, most recently used first. If A is listed (1), then B (2), and A is
    // activated (3), the result is A, B. Each stamp is a fresh clock value, so the id never has to
    // decide.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a > b; });
    QList<quint32> ids;
    for (const auto& f : std::as_const(found))
        ids.append(f.second);
    return ids;
}

QList<quint32> WaylandWindowList::windowsOf(const QString& path) const {
    return windowsWhere([&path](const Window& w) { return w.path == path; });
}

QList<quint32> WaylandWindowList::windowsOfGroup(const QString& key) const {
    return windowsWhere([&key](const Window& w) { return w.path.isEmpty() && w.group == key; });
}

// Relies on the descending order of windowsOf(): the first id carries the highest stamp.
std::optional<quint32> WaylandWindowList::mostRecentWindow(const QString& path) const {
    const QList<quint32> windows = windowsOf(path);
    return windows.isEmpty() ? std::nullopt : std::optional<quint32>(windows.first());
}

std::optional<quint32> WaylandWindowList::activeWindow() const {
    for (auto it = windows_.constBegin(); it != windows_.constEnd(); ++it) {
        if (shown(*it) && it->state.activated)
            return it.key();
    }
    return std::nullopt;
}

// The application id doubles as the icon name in the theme. An unknown window, an empty id or a
// name the theme lacks gives a null image.
QImage WaylandWindowList::icon(quint32 window) const {
    const auto it = windows_.constFind(window);
    if (it == windows_.constEnd() || it->state.appId.isEmpty() ||
        !QIcon::hasThemeIcon(it->state.appId))
        return {};
    return QIcon::fromTheme(it->state.appId).pixmap(QSize(64, 64)).toImage();
}

QString WaylandWindowList::title(quint32 window) const {
    const auto it = windows_.constFind(window);
    return it == windows_.constEnd() ? QString() : it->state.title;
}

} // namespace ovelin
