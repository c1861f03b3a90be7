#include "platform/linux/ForeignToplevelList.h"

#include "platform/linux/DisplayBackend.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <wayland-client.h>
#include <wlr-foreign-toplevel-management-unstable-v1-client-protocol.h>

namespace ovelin {

namespace {
// Version 3 adds the parent event; everything used here is in version 2.
constexpr uint32_t managerVersion = 3;
// Version 4 names the output (its connector, as Qt names the screen).
constexpr uint32_t outputVersion = 4;
} // namespace

struct ForeignToplevelList::Toplevel {
    ForeignToplevelList* owner = nullptr;
    quint32 id = 0;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    // As of the last "done", and as the events since then say.
    QString title, appId;
    bool activated = false;
    bool maximized = false, fullscreen = false, minimized = false;
    QSet<wl_output*> outputs;
    QString pendingTitle, pendingAppId;
    bool pendingActivated = false;
    bool pendingMaximized = false, pendingFullscreen = false, pendingMinimized = false;
    QSet<wl_output*> pendingOutputs;
    bool listed = false; // a first "done" has come
    QString path;        // its entry, when one matches
    QString group;       // its group key when none does
    quint64 stamp = 0;   // higher = used more recently
};

struct ForeignToplevelList::Listener {
    static void title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
        static_cast<Toplevel*>(data)->pendingTitle = QString::fromUtf8(title);
    }
    static void appId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
        static_cast<Toplevel*>(data)->pendingAppId = QString::fromUtf8(appId);
    }
    static void outputEnter(void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
        static_cast<Toplevel*>(data)->pendingOutputs.insert(output);
    }
    static void outputLeave(void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
        static_cast<Toplevel*>(data)->pendingOutputs.remove(output);
    }
    static void state(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        Toplevel& t = *static_cast<Toplevel*>(data);
        t.pendingActivated = t.pendingMaximized = t.pendingFullscreen = t.pendingMinimized = false;
        const auto* begin = static_cast<const uint32_t*>(states->data);
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
            switch (begin[i]) {
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED:
                t.pendingActivated = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MAXIMIZED:
                t.pendingMaximized = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN:
                t.pendingFullscreen = true;
                break;
            case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED:
                t.pendingMinimized = true;
                break;
            default:
                break;
            }
        }
    }
    static void done(void* data, zwlr_foreign_toplevel_handle_v1*) {
        Toplevel& t = *static_cast<Toplevel*>(data);
        ForeignToplevelList& list = *t.owner;
        const bool renamed = !t.listed || t.appId != t.pendingAppId || t.title != t.pendingTitle;
        if (t.pendingActivated && (!t.activated || !t.listed))
            t.stamp = ++list.clock_;
        else if (!t.listed)
            t.stamp = ++list.clock_;
        t.title = t.pendingTitle;
        t.appId = t.pendingAppId;
        const bool moved = !t.listed || t.outputs != t.pendingOutputs ||
                           t.maximized != t.pendingMaximized ||
                           t.fullscreen != t.pendingFullscreen ||
                           t.minimized != t.pendingMinimized || t.activated != t.pendingActivated;
        t.activated = t.pendingActivated;
        t.maximized = t.pendingMaximized;
        t.fullscreen = t.pendingFullscreen;
        t.minimized = t.pendingMinimized;
        t.outputs = t.pendingOutputs;
        t.listed = true;
        list.placesMoved_ = list.placesMoved_ || moved;
        if (renamed)
            list.rematch(t);
        list.schedulePublish();
    }
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        Toplevel& t = *static_cast<Toplevel*>(data);
        ForeignToplevelList& list = *t.owner;
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
        list.toplevels_.remove(t.id); // t is gone from here on
        list.placesMoved_ = true;
        list.schedulePublish();
    }
    static void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                         zwlr_foreign_toplevel_handle_v1* handle) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        auto t = std::make_shared<Toplevel>();
        t->owner = &list;
        t->id = list.nextId_++;
        t->handle = handle;
        static const zwlr_foreign_toplevel_handle_v1_listener handleListener = {
            title, appId, outputEnter, outputLeave, state, done, closed, parent};
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, t.get());
        list.toplevels_.insert(t->id, std::move(t));
    }
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1* manager) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
        list.manager_ = nullptr;
    }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0 &&
            !list.manager_) {
            list.manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface,
                                 std::min(version, managerVersion)));
            static const zwlr_foreign_toplevel_manager_v1_listener managerListener = {toplevel,
                                                                                      finished};
            zwlr_foreign_toplevel_manager_v1_add_listener(list.manager_, &managerListener, &list);
        } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 4) {
            auto* output = static_cast<wl_output*>(wl_registry_bind(
                registry, name, &wl_output_interface, std::min(version, outputVersion)));
            static const wl_output_listener outputListener = {
                outputGeometry, outputMode, outputDone, outputScale, outputName, outputDescription};
            wl_output_add_listener(output, &outputListener, &list);
            list.outputs_[output].global = name;
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !list.seat_) {
            list.seat_ =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        }
    }
    static void globalRemove(void* data, wl_registry*, uint32_t name) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        for (auto it = list.outputs_.begin(); it != list.outputs_.end(); ++it) {
            if (it->global == name) {
                // Windows may still name it until the compositor says they left it.
                it->name.clear();
                break;
            }
        }
    }

    static void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t,
                               const char*, const char*, int32_t) {}
    static void outputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
    static void outputDone(void*, wl_output*) {}
    static void outputScale(void*, wl_output*, int32_t) {}
    static void outputName(void* data, wl_output* output, const char* name) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        list.outputs_[output].name = QString::fromUtf8(name);
        list.placesMoved_ = true;
        list.schedulePublish();
    }
    static void outputDescription(void*, wl_output*, const char*) {}
};

std::unique_ptr<ForeignToplevelList> ForeignToplevelList::connect(const QString& ownAppId,
                                                                  int timeoutMs) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    std::unique_ptr<ForeignToplevelList> list(new ForeignToplevelList(display, ownAppId));
    if (!list->bind(timeoutMs))
        return nullptr;
    return list;
}

ForeignToplevelList::ForeignToplevelList(wl_display* display, QString ownAppId)
    : display_(display), ownAppId_(std::move(ownAppId)) {}

ForeignToplevelList::~ForeignToplevelList() {
    notifier_.reset();
    for (const auto& t : std::as_const(toplevels_))
        zwlr_foreign_toplevel_handle_v1_destroy(t->handle);
    toplevels_.clear();
    if (manager_)
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    if (seat_)
        wl_seat_destroy(seat_);
    for (auto it = outputs_.constBegin(); it != outputs_.constEnd(); ++it)
        wl_output_destroy(it.key());
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

bool ForeignToplevelList::bind(int timeoutMs) {
    registry_ = wl_display_get_registry(display_);
    static const wl_registry_listener registryListener = {Listener::global, Listener::globalRemove};
    wl_registry_add_listener(registry_, &registryListener, this);
    // The globals, then the toplevels the manager announces at once.
    if (!waylandRoundtrip(display_, timeoutMs) || !manager_)
        return false;
    waylandRoundtrip(display_, timeoutMs);
    notifier_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this,
                     &ForeignToplevelList::readEvents);
    publish();
    return true;
}

void ForeignToplevelList::readEvents() {
    if (wl_display_prepare_read(display_) == 0) {
        if (wl_display_read_events(display_) < 0) {
            // The compositor went away: nothing more will come.
            notifier_->setEnabled(false);
            return;
        }
    }
    wl_display_dispatch_pending(display_);
    flush();
}

void ForeignToplevelList::flush() {
    wl_display_flush(display_);
}

void ForeignToplevelList::setMatcher(AppMatcher matcher) {
    matcher_ = std::move(matcher);
    for (const auto& t : std::as_const(toplevels_))
        rematch(*t);
    publish();
}

void ForeignToplevelList::rematch(Toplevel& t) const {
    // An application id is usually the desktop file id (org.gnome.Nautilus, firefox, foot),
    // a Flatpak id, or what an X11 client would give as its class.
    const WindowIdentity identity{t.appId, t.appId, t.appId};
    t.path = t.appId.isEmpty() ? QString() : matcher_.match(identity);
    t.group = !t.path.isEmpty()    ? QString()
              : !t.appId.isEmpty() ? t.appId
                                   : QStringLiteral("toplevel-%1").arg(t.id);
}

void ForeignToplevelList::schedulePublish() {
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

void ForeignToplevelList::publish() {
    QSet<QString> paths;
    QHash<QString, QString> groupNames;
    for (const auto& t : std::as_const(toplevels_)) {
        if (!t->listed || (!ownAppId_.isEmpty() && t->appId == ownAppId_))
            continue;
        if (!t->path.isEmpty())
            paths.insert(t->path);
        else if (!groupNames.contains(t->group))
            groupNames.insert(t->group, t->appId.isEmpty() ? t->title : t->appId);
    }
    QList<WindowGroup> groups;
    for (auto it = groupNames.constBegin(); it != groupNames.constEnd(); ++it)
        groups.append({it.key(), it.value()});
    std::sort(groups.begin(), groups.end(), [](const WindowGroup& a, const WindowGroup& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    if (placesMoved_) {
        placesMoved_ = false;
        Q_EMIT placesChanged();
    }
    if (paths == paths_ && groups == groups_)
        return;
    paths_ = std::move(paths);
    groups_ = std::move(groups);
    Q_EMIT pathsChanged();
}

QStringList ForeignToplevelList::outputNames(const Toplevel& t) const {
    QStringList names;
    for (wl_output* output : t.outputs) {
        const QString name = outputs_.value(output).name;
        if (!name.isEmpty())
            names << name;
    }
    names.sort();
    return names;
}

WindowPlace ForeignToplevelList::place(quint32 window) const {
    const auto it = toplevels_.constFind(window);
    if (it == toplevels_.constEnd())
        return {};
    WindowPlace place;
    place.outputs = outputNames(**it);
    return place;
}

QList<ForeignToplevelList::Covering> ForeignToplevelList::coverings() const {
    QString activeAppId;
    for (const auto& t : std::as_const(toplevels_)) {
        if (t->listed && t->activated)
            activeAppId = t->appId;
    }
    QList<Covering> out;
    for (const auto& t : std::as_const(toplevels_)) {
        if (!t->listed || t->minimized || !(t->maximized || t->fullscreen) ||
            (!ownAppId_.isEmpty() && t->appId == ownAppId_))
            continue;
        out.append({outputNames(*t), !activeAppId.isEmpty() && t->appId == activeAppId});
    }
    return out;
}

QList<quint32>
ForeignToplevelList::windowsWhere(const std::function<bool(const Toplevel&)>& take) const {
    QList<const Toplevel*> found;
    for (const auto& t : std::as_const(toplevels_)) {
        if (t->listed && t->appId != ownAppId_ && take(*t))
            found.append(t.get());
    }
    std::sort(found.begin(), found.end(),
              [](const Toplevel* a, const Toplevel* b) { return a->stamp > b->stamp; });
    QList<quint32> ids;
    for (const Toplevel* t : std::as_const(found))
        ids.append(t->id);
    return ids;
}

QList<quint32> ForeignToplevelList::windowsOf(const QString& path) const {
    return windowsWhere([&path](const Toplevel& t) { return t.path == path; });
}

QList<quint32> ForeignToplevelList::windowsOfGroup(const QString& key) const {
    return windowsWhere([&key](const Toplevel& t) { return t.path.isEmpty() && t.group == key; });
}

std::optional<quint32> ForeignToplevelList::mostRecentWindow(const QString& path) const {
    const QList<quint32> windows = windowsOf(path);
    return windows.isEmpty() ? std::nullopt : std::optional<quint32>(windows.first());
}

QImage ForeignToplevelList::icon(quint32 window) const {
    const auto it = toplevels_.constFind(window);
    if (it == toplevels_.constEnd() || (*it)->appId.isEmpty() || !QIcon::hasThemeIcon((*it)->appId))
        return {};
    return QIcon::fromTheme((*it)->appId).pixmap(QSize(64, 64)).toImage();
}

QString ForeignToplevelList::title(quint32 window) const {
    const auto it = toplevels_.constFind(window);
    return it == toplevels_.constEnd() ? QString() : (*it)->title;
}

void ForeignToplevelList::activate(quint32 window) {
    const auto it = toplevels_.constFind(window);
    if (it == toplevels_.constEnd() || !seat_)
        return;
    zwlr_foreign_toplevel_handle_v1_activate((*it)->handle, seat_);
    flush();
}

void ForeignToplevelList::close(quint32 window) {
    const auto it = toplevels_.constFind(window);
    if (it == toplevels_.constEnd())
        return;
    zwlr_foreign_toplevel_handle_v1_close((*it)->handle);
    flush();
}

ToplevelFrames::ToplevelFrames(const ForeignToplevelList& list, OutputPlaces outputs,
                               QObject* parent)
    : WindowFrames(parent), list_(list), outputs_(std::move(outputs)) {
    if (!outputs_) {
        outputs_ = [] {
            QList<std::pair<QString, QRect>> places;
            for (const QScreen* screen : QGuiApplication::screens())
                places.append({screen->name(), screen->geometry()});
            return places;
        };
    }
    QObject::connect(&list_, &WindowList::placesChanged, this, &WindowFrames::changed);
}

QList<QRect> ToplevelFrames::frames(Scope scope) const {
    QList<QRect> out;
    const QList<std::pair<QString, QRect>> outputs = outputs_();
    for (const ForeignToplevelList::Covering& c : list_.coverings()) {
        if (scope == Scope::activeApplication && !c.activeApplication)
            continue;
        for (const auto& [name, place] : outputs) {
            if (c.outputs.contains(name))
                out.append(place);
        }
    }
    return out;
}

} // namespace ovelin
