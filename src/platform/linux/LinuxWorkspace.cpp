#include "platform/linux/LinuxWorkspace.h"

#include "platform/linux/AppCatalog.h"
#include "platform/linux/EntryTrust.h"
#include "platform/linux/GioFileDrops.h"
#include "platform/linux/Logging.h"
#include "platform/linux/ReduceMotionSetting.h"
#include "platform/linux/StartupNotification.h"
#include "platform/linux/X11WindowFrames.h"
#include "platform/linux/X11WindowTracker.h"
#ifdef OVELIN_WAYLAND_TOPLEVELS
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandWindowList.h"
#include "platform/linux/XdgActivation.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace ovelin {

namespace {

// How long the compositor may take to list its windows at start.
constexpr int waylandTimeoutMs = 2000;
// How long a launch waits for the compositor's activation token before it goes without.
constexpr int activationTimeoutMs = 100;

// Task applications tried in order for the Reminders shortcut (the first installed wins).
// Evolution is opened on its task view through its "tasks" desktop action.
const char* const taskApplications[] = {
    "org.gnome.Todo.desktop",
    "io.github.alainm23.planify.desktop",
    "org.kde.korganizer.desktop",
    "org.gnome.Evolution.desktop",
};

// The desktop's dock settings panel, in order of preference.
const char* const dockSettingsPanels[] = {
    "gnome-ubuntu-panel.desktop",       // Ubuntu Dock
    "gnome-multitasking-panel.desktop", // GNOME
};

// Each GPtr owns one reference and drops it at the end of its scope. Give it only pointers that
// the caller owns; a borrowed one would be released once too often.
struct GObjectDeleter {
    void operator()(gpointer p) const {
        if (p)
            g_object_unref(p);
    }
};
template <typename T> using GPtr = std::unique_ptr<T, GObjectDeleter>;

using X = std::optional<x11::Connection>;

// A launch context whose children get the compositor's activation token, when there is one
// (and never a token Ovelin itself was started with).
GAppLaunchContext* newContext(const X& x, xcb_timestamp_t userTime, const QString& token) {
    GAppLaunchContext* ctx = StartupNotification::newContext(x, userTime);
    if (token.isEmpty())
        g_app_launch_context_unsetenv(ctx, "XDG_ACTIVATION_TOKEN");
    else
        g_app_launch_context_setenv(ctx, "XDG_ACTIVATION_TOKEN", token.toUtf8().constData());
    return ctx;
}

// Spawns directly (no shell); the child is reaped by GLib.
// With uris (a list of URI strings), the application is given them as its Exec= line asks.
bool launchInfo(const X& x, GAppInfo* info, xcb_timestamp_t userTime = 0, GList* uris = nullptr,
                const QString& token = {}) {
    GPtr<GAppLaunchContext> ctx(newContext(x, userTime, token));
    GError* error = nullptr;
    const bool launched = G_IS_DESKTOP_APP_INFO(info)
                              ? g_desktop_app_info_launch_uris_as_manager(
                                    G_DESKTOP_APP_INFO(info), uris, ctx.get(), G_SPAWN_SEARCH_PATH,
                                    nullptr, nullptr, nullptr, nullptr, &error)
                              : g_app_info_launch_uris(info, uris, ctx.get(), &error);
    // The entry itself is broken (a missing program, say): tell the user which one.
    if (!launched)
        qCWarning(lcWorkspace).noquote()
            << "cannot start"
            << QString::fromUtf8(g_app_info_get_id(info) ? g_app_info_get_id(info)
                                                         : g_app_info_get_name(info))
            << "-" << (error ? QString::fromUtf8(error->message) : QString());
    if (error)
        g_error_free(error);
    return launched;
}

// Returns false when no handler could be started, without logging why; openLocation() relies on
// that to try the trash's own folder next.
bool openUri(const X& x, const QString& uri) {
    GPtr<GAppLaunchContext> ctx(StartupNotification::newContext(x));
    return g_app_info_launch_default_for_uri(uri.toUtf8().constData(), ctx.get(), nullptr);
}

bool openFolder(const X& x, const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    return openUri(x, QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded()));
}

QString downloadsFolder() {
    // The string belongs to GLib and must not be freed. It is null when the user has no such
    // directory configured, and Qt's answer is used then.
    if (const char* dir = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD))
        return QString::fromUtf8(dir);
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

// The user's calendar application: the default for calendar files or webcal links when it is
// one (with no calendar installed, text/calendar falls back to a text editor), else any
// installed application for calendar files that is one.
GAppInfo* calendarApplication() {
    // Known ids are compared first, then the categories. Splitting at semicolons compares whole
    // entries: "Office;Calendar;" gives "Office", "Calendar" and an empty string and matches,
    // while "X-Calendar" alone would not.
    const auto isCalendar = [](GAppInfo* app) {
        if (!app || !G_IS_DESKTOP_APP_INFO(app))
            return false;
        // Mail programs with a calendar that do not say so in their categories.
        const char* id = g_app_info_get_id(app);
        for (const char* known : {"thunderbird.desktop", "org.mozilla.Thunderbird.desktop",
                                  "net.thunderbird.Thunderbird.desktop"}) {
            if (id && g_str_equal(id, known))
                return true;
        }
        const char* categories = g_desktop_app_info_get_categories(G_DESKTOP_APP_INFO(app));
        if (!categories)
            return false;
        gchar** list = g_strsplit(categories, ";", -1);
        const bool calendar = g_strv_contains(list, "Calendar");
        g_strfreev(list);
        return calendar;
    };
    for (const char* type : {"text/calendar", "x-scheme-handler/webcal"}) {
        // Returns an owned reference: it passes to the caller when the application is a calendar
        // and is released below when it is not. A null result is rejected by isCalendar().
        GAppInfo* app = g_app_info_get_default_for_type(type, FALSE);
        if (isCalendar(app))
            return app;
        if (app)
            g_object_unref(app);
    }
    GList* all = g_app_info_get_all_for_type("text/calendar");
    GAppInfo* found = nullptr;
    for (GList* i = all; i && !found; i = i->next) {
        // Takes a reference of its own, because freeing the list below releases the one held by
        // each element.
        if (isCalendar(G_APP_INFO(i->data)))
            found = G_APP_INFO(g_object_ref(i->data));
    }
    g_list_free_full(all, g_object_unref);
    return found;
}

// Whether the entry's program is there to start (GIO says so only when it spawns).
bool findsProgram(GAppInfo* info) {
    const char* executable = g_app_info_get_executable(info);
    char* program = executable ? g_find_program_in_path(executable) : nullptr;
    const bool found = program != nullptr;
    g_free(program);
    return found;
}

bool hasTaskApplication() {
    for (const char* id : taskApplications) {
        // Null when the entry is not installed or GIO cannot use it, so merely creating the object
        // is the test.
        GPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id));
        if (info)
            return true;
    }
    return false;
}

bool openTasks(const X& x) {
    for (const char* id : taskApplications) {
        GPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id));
        if (!info)
            continue;
        const gchar* const* actions = g_desktop_app_info_list_actions(info.get());
        if (actions && g_strv_contains(actions, "tasks")) {
            // Actions report no result: trust it when the program can be found.
            if (!findsProgram(G_APP_INFO(info.get())))
                continue;
            GPtr<GAppLaunchContext> ctx(StartupNotification::newContext(x));
            g_desktop_app_info_launch_action(info.get(), "tasks", ctx.get());
            return true;
        }
        return launchInfo(x, G_APP_INFO(info.get()));
    }
    return false;
}

// An icon file named by an entry is drawn only when it is a regular file whose content is an
// image; anything else (an entry naming /etc/shadow, a FIFO, a text file called .png) is not
// handed to Qt's image readers.
QIcon imageFileIcon(const QString& file) {
    // Must come before the content check, which opens the file: opening a FIFO could block.
    // Symbolic links are followed, so a link to a regular file passes.
    if (!QFileInfo(file).isFile())
        return {};
    const QMimeDatabase mimeTypes;
    // MatchContent ignores the file name, so a text file called .png is seen as text and refused
    // below.
    const QMimeType type = mimeTypes.mimeTypeForFile(file, QMimeDatabase::MatchContent);
    if (!type.name().startsWith(QLatin1String("image/")))
        return {};
    return QIcon(file);
}

// Gives a null icon when nothing usable is found, and for icon kinds other than themed and file
// icons. For themed icons the names are tried in their given order, each one in the theme and then
// in the pixmaps folders before the next name gets its turn.
QIcon iconFor(GIcon* icon) {
    if (!icon)
        return {};
    if (G_IS_THEMED_ICON(icon)) {
        for (const char* const* n = g_themed_icon_get_names(G_THEMED_ICON(icon)); n && *n; ++n) {
            const QString name = QString::fromUtf8(*n);
            // A theme name is a plain name; one with a path in it would leave the theme.
            if (name.isEmpty() || name.contains(QLatin1Char('/')))
                continue;
            QIcon themed = QIcon::fromTheme(name);
            if (!themed.isNull())
                return themed;
            // Unthemed icons, as the icon theme lookup rules allow.
            for (const char* ext : {".png", ".svg", ".xpm"}) {
                const QString file =
                    QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                           QStringLiteral("pixmaps/") + name + QLatin1String(ext));
                if (!file.isEmpty()) {
                    if (QIcon found = imageFileIcon(file); !found.isNull())
                        return found;
                }
            }
        }
    } else if (G_IS_FILE_ICON(icon)) {
        // The path is null for a file without a local path, which then gets no icon. Otherwise it
        // is a copy that has to be freed.
        if (char* path = g_file_get_path(g_file_icon_get_file(G_FILE_ICON(icon)))) {
            const QString file = QString::fromUtf8(path);
            g_free(path);
            return imageFileIcon(file);
        }
    }
    return {};
}

// Deletes every child of trash:/// through gvfs; nothing when gvfs is not there.
std::optional<bool> emptyTrashThroughGvfs() {
    GPtr<GFile> trash(g_file_new_for_uri("trash:///"));
    GPtr<GFileEnumerator> children(
        g_file_enumerate_children(trash.get(), G_FILE_ATTRIBUTE_STANDARD_NAME,
                                  G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr));
    // No value means the trash could not be listed, and emptyTrash() then deletes the files
    // itself. A false result, by contrast, means it was listed but some item stayed.
    if (!children)
        return std::nullopt;
    // The delete stands to the left of && in the loop, so it still runs for the remaining items
    // after one has failed.
    bool all = true;
    for (;;) {
        GFile* child = nullptr;
        // At the end the call succeeds with a null child, and on an error it returns false; both
        // end the loop. The child belongs to the enumerator and must not be released here.
        if (!g_file_enumerator_iterate(children.get(), nullptr, &child, nullptr, nullptr) || !child)
            break;
        // The trash backend deletes a top-level item with everything below it.
        all = g_file_delete(child, nullptr, nullptr) && all;
    }
    return all;
}

// Removes the contents but keeps the directory itself. A directory that does not exist counts as
// emptied.
bool emptyDirectory(const QString& path) {
    QDir dir(path);
    if (!dir.exists())
        return true;
    bool all = true;
    // Hidden brings in dot files; System brings in broken symbolic links, FIFOs and sockets, which
    // would otherwise stay behind and go unreported.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isDir() follows symbolic links, so links are excluded here: a link to a folder is
        // removed as a link, and the folder it points to keeps its contents.
        const bool removed = entry.isDir() && !entry.isSymLink()
                                 ? QDir(entry.filePath()).removeRecursively()
                                 : QFile::remove(entry.filePath());
        // The removal has already run by now, so one failure changes the result but does not stop
        // the loop.
        all = removed && all;
    }
    return all;
}

} // namespace

struct LinuxWorkspace::Private {
    X x = x11::Connection::fromQt();
    AppCatalog catalog;
#ifdef OVELIN_WAYLAND_TOPLEVELS
    // Ovelin's own Wayland connection, shared by the window list and the activation tokens.
    std::shared_ptr<WaylandConnection> wayland;
    std::unique_ptr<XdgActivation> activation;
#endif
    std::unique_ptr<WindowList> tracker;
    std::unique_ptr<X11WindowFrames> frames;      // X11 only
    std::unique_ptr<WindowFrames> toplevelFrames; // Wayland without geometry
    const bool onWayland = QGuiApplication::platformName() == QLatin1String("wayland");
    GPtr<GSettings> interfaceSettings;
    GPtr<GSettings> a11ySettings; // org.gnome.desktop.a11y.interface, when installed
    bool hasGtkTheme = false;
    std::unique_ptr<ReduceMotionSetting> motion;
    StartupNotification::UserTime userTime{x};
    GioFileTransfers transfers;

    QString normalize(const QString& path) const {
        return QDir::cleanPath(path);
    }

    // Runs launch with the compositor's activation token for info's application: at once
    // without a token where there is no activation (X11), else once the token has come or
    // activationTimeoutMs have passed. The result is launch's where it ran at once; otherwise
    // whether the entry's program is there to start (a failed spawn is logged).
    bool withToken(GAppInfo* info, std::function<bool(GAppInfo*, const QString&)> launch) {
#ifdef OVELIN_WAYLAND_TOPLEVELS
        if (activation) {
            if (!findsProgram(info))
                return launchInfo(x, info); // says why it cannot
            QString id = QString::fromUtf8(g_app_info_get_id(info) ? g_app_info_get_id(info) : "");
            if (id.endsWith(QLatin1String(".desktop")))
                id.chop(8);
            std::shared_ptr<GAppInfo> held(G_APP_INFO(g_object_ref(info)), g_object_unref);
            activation->requestToken(id, activationTimeoutMs,
                                     [held, launch = std::move(launch)](const QString& token) {
                                         launch(held.get(), token);
                                     });
            return true;
        }
#endif
        return launch(info, QString());
    }

    QList<AppWindow> describe(const QList<quint32>& ids) const {
        QList<AppWindow> windows;
        for (const quint32 w : ids)
            windows.append({w, tracker->title(w), frames ? frames->place(w) : tracker->place(w)});
        return windows;
    }

    // Lets a pinned entry outside the application dirs match its windows too (the catalog
    // emits changed() once the burst of additions is indexed).
    void remember(const QString& path) {
        // Entries that are already known return early, so callers may repeat this for the same
        // path without adding it again.
        if (path.isEmpty() || catalog.contains(path) || catalog.hasExtraPath(path) ||
            !path.endsWith(QLatin1String(".desktop")))
            return;
        catalog.addExtraPath(path);
    }
};

LinuxWorkspace::LinuxWorkspace(QObject* parent)
    : Workspace(parent), d(std::make_unique<Private>()) {
    if (d->x) {
        d->tracker = std::make_unique<X11WindowTracker>(*d->x);
        d->frames = std::make_unique<X11WindowFrames>(*d->x);
        connect(d->frames.get(), &WindowFrames::changed, this, &Workspace::windowPlacesChanged);
    }
#ifdef OVELIN_WAYLAND_TOPLEVELS
    else if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        d->wayland = WaylandConnection::open(waylandTimeoutMs);
        // Ovelin's own settings window is listed too, under its application id.
        auto list = WaylandWindowList::create(d->wayland, QGuiApplication::desktopFileName(),
                                              waylandTimeoutMs);
        // wlroots tells no window's place: the maximised and fullscreen ones cover their
        // outputs. KWin's list gives geometry (a WindowFrames of its own is still to come).
        if (list && list->protocol() == WaylandWindowList::Protocol::wlroots)
            d->toplevelFrames = std::make_unique<ToplevelFrames>(*list);
        d->tracker = std::move(list);
        d->activation = XdgActivation::create(d->wayland);
    }
#endif
    if (d->tracker) {
        d->tracker->setMatcher(d->catalog.matcher());
        connect(d->tracker.get(), &WindowList::pathsChanged, this,
                &Workspace::runningApplicationsChanged);
        connect(d->tracker.get(), &WindowList::placesChanged, this,
                &Workspace::windowPlacesChanged);
    }
    connect(&d->catalog, &AppCatalog::changed, this, [this] {
        if (d->tracker)
            d->tracker->setMatcher(d->catalog.matcher());
    });

    // g_settings_new aborts on a missing schema: look it up first.
    bool hasIconTheme = false;
    if (GSettingsSchemaSource* source = g_settings_schema_source_get_default()) {
        if (GSettingsSchema* schema =
                g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE)) {
            if (g_settings_schema_has_key(schema, "enable-animations"))
                d->interfaceSettings.reset(g_settings_new_full(schema, nullptr, nullptr));
            hasIconTheme = g_settings_schema_has_key(schema, "icon-theme");
            d->hasGtkTheme = g_settings_schema_has_key(schema, "gtk-theme");
            g_settings_schema_unref(schema);
        }
        if (GSettingsSchema* schema =
                g_settings_schema_source_lookup(source, "org.gnome.desktop.a11y.interface", TRUE)) {
            if (g_settings_schema_has_key(schema, "high-contrast"))
                d->a11ySettings.reset(g_settings_new_full(schema, nullptr, nullptr));
            g_settings_schema_unref(schema);
        }
    }
    // Either switch is followed as it changes (GSettings signals arrive on the main context).
    const auto contrastChanged = +[](GSettings*, gchar*, gpointer self) {
        Q_EMIT static_cast<LinuxWorkspace*>(self)->highContrastChanged();
    };
    if (d->a11ySettings)
        g_signal_connect(d->a11ySettings.get(), "changed::high-contrast",
                         G_CALLBACK(contrastChanged), this);
    if (d->interfaceSettings && d->hasGtkTheme)
        g_signal_connect(d->interfaceSettings.get(), "changed::gtk-theme",
                         G_CALLBACK(contrastChanged), this);

    // Without a desktop integration plugin Qt looks icons up in no theme or in bare hicolor,
    // which lacks the generic icons: use the desktop's icon theme, as other applications do.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QString theme;
        if (d->interfaceSettings && hasIconTheme) {
            gchar* name = g_settings_get_string(d->interfaceSettings.get(), "icon-theme");
            theme = QString::fromUtf8(name);
            g_free(name);
        }
        // No setting: the freedesktop default theme when it is installed.
        if (theme.isEmpty() && !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                       QStringLiteral("icons/Adwaita/index.theme"))
                                    .isEmpty())
            theme = QStringLiteral("Adwaita");
        QIcon::setThemeName(theme.isEmpty() ? QStringLiteral("hicolor") : theme);
    }
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    d->motion = std::make_unique<ReduceMotionSetting>(d->interfaceSettings.get(),
                                                      ReduceMotionSetting::defaultKdeglobalsPath());
}

LinuxWorkspace::~LinuxWorkspace() {
    for (GSettings* s : {d->a11ySettings.get(), d->interfaceSettings.get()}) {
        if (s)
            g_signal_handlers_disconnect_by_data(s, this);
    }
}

QSet<QString> LinuxWorkspace::runningApplicationPaths() const {
    return d->tracker ? d->tracker->paths() : QSet<QString>();
}

bool LinuxWorkspace::activate(const QString& path) {
    if (!d->tracker)
        return false;
    const QString entry = d->normalize(path);
    d->remember(entry);
    d->catalog.flush(); // the window must be matched against this entry now
    const std::optional<quint32> window = d->tracker->mostRecentWindow(entry);
    if (!window)
        return false;
    d->tracker->activate(*window);
    return true;
}

bool LinuxWorkspace::launch(const QString& path) {
    const QString entry = d->normalize(path);
    if (!EntryTrust::isTrusted(entry, EntryTrust::applicationDirs()))
        return false;
    GPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(entry.toUtf8().constData()));
    if (!info)
        return false;
    d->remember(entry);
    return d->withToken(G_APP_INFO(info.get()), [this](GAppInfo* app, const QString& token) {
        return launchInfo(d->x, app, d->userTime.latest(), nullptr, token);
    });
}

bool LinuxWorkspace::acceptsFiles(const QString& path, const QList<QUrl>& files) const {
    return entryAcceptsFiles(d->normalize(path), files);
}

bool LinuxWorkspace::openFiles(const QString& path, const QList<QUrl>& files) {
    const QString entry = d->normalize(path);
    if (files.isEmpty() || !EntryTrust::isTrusted(entry, EntryTrust::applicationDirs()))
        return false;
    GPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(entry.toUtf8().constData()));
    if (!info)
        return false;
    QList<QByteArray> uris;
    for (const QUrl& url : files)
        uris.append(url.toEncoded());
    d->remember(entry);
    return d->withToken(G_APP_INFO(info.get()), [this, uris](GAppInfo* app, const QString& token) {
        GList* list = nullptr;
        for (auto it = uris.crbegin(); it != uris.crend(); ++it)
            list = g_list_prepend(list, const_cast<char*>(it->constData()));
        const bool launched = launchInfo(d->x, app, d->userTime.latest(), list, token);
        g_list_free(list);
        return launched;
    });
}

void LinuxWorkspace::transferFiles(const QList<QUrl>& files, SystemLocation to) {
    const auto failed = [this, to](const QString& name, const QString& reason) {
        Q_EMIT fileNotTransferred(to, name, reason);
    };
    if (to == SystemLocation::trash) {
        d->transfers.trash(files, failed);
        return;
    }
    const QString folder = to == SystemLocation::home ? QDir::homePath() : downloadsFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        for (const QUrl& url : files)
            failed(url.fileName(),
                   QCoreApplication::translate("Workspace", "The folder does not exist."));
        return;
    }
    d->transfers.copyInto(folder, files, failed);
}

bool LinuxWorkspace::openLocation(SystemLocation location) {
    switch (location) {
    case SystemLocation::home:
        return openFolder(d->x, QDir::homePath());
    case SystemLocation::downloads:
        return openFolder(d->x, downloadsFolder());
    case SystemLocation::trash:
        // trash:/// needs gvfs; without it, the trash's own folder.
        return openUri(d->x, QStringLiteral("trash:///")) ||
               openFolder(d->x, QString::fromUtf8(g_get_user_data_dir()) +
                                    QStringLiteral("/Trash/files"));
    case SystemLocation::calendar: {
        GPtr<GAppInfo> app(calendarApplication());
        // A null application ends the expression before launchInfo(), which needs a valid one.
        return app && launchInfo(d->x, app.get());
    }
    case SystemLocation::reminders:
        return openTasks(d->x);
    }
    // Reached only for a value that none of the cases handles.
    return false;
}

// Folder locations answer true without looking at the disk, so opening one can still fail.
// Calendar and reminders depend on what is installed at the moment of the call.
bool LinuxWorkspace::hasApplicationFor(SystemLocation location) const {
    switch (location) {
    case SystemLocation::calendar:
        // The temporary GPtr releases the application again as soon as the comparison is done.
        return GPtr<GAppInfo>(calendarApplication()) != nullptr;
    case SystemLocation::reminders:
        return hasTaskApplication();
    default:
        return true;
    }
}

// The first panel that is installed decides: if starting it fails, the next one is not tried.
bool LinuxWorkspace::openSystemDockSettings() {
    for (const char* id : dockSettingsPanels) {
        GPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id));
        if (info)
            return launchInfo(d->x, G_APP_INFO(info.get()));
    }
    return false;
}

// Uses the same lookup as openSystemDockSettings(), so true means there is a panel to start, not
// that starting it will succeed.
bool LinuxWorkspace::hasSystemDockSettings() const {
    for (const char* id : dockSettingsPanels) {
        if (GPtr<GDesktopAppInfo>(g_desktop_app_info_new(id)))
            return true;
    }
    return false;
}

QString LinuxWorkspace::applicationName(const QString& path) const {
    const QString entry = d->normalize(path);
    d->remember(entry);
    GPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(entry.toUtf8().constData()));
    if (info) {
        if (const char* name = g_app_info_get_name(G_APP_INFO(info.get())))
            return QString::fromUtf8(name);
    }
    // Fallback for an entry that cannot be loaded or has no name: /x/foo.desktop gives "foo",
    // since chop(8) removes exactly the eight characters of ".desktop".
    QString base = QFileInfo(entry).fileName();
    if (base.endsWith(QLatin1String(".desktop")))
        base.chop(8);
    return base;
}

bool LinuxWorkspace::isInstalled(const QString& path) const {
    // GIO refuses entries it cannot use, a missing TryExec program among them.
    return GPtr<GDesktopAppInfo>(g_desktop_app_info_new_from_filename(
               d->normalize(path).toUtf8().constData())) != nullptr;
}

// The generic executable icon stands in both for an entry that cannot be loaded and for one whose
// own icon cannot be drawn.
QIcon LinuxWorkspace::applicationIcon(const QString& path) const {
    GPtr<GDesktopAppInfo> info(
        g_desktop_app_info_new_from_filename(d->normalize(path).toUtf8().constData()));
    if (info) {
        // A broken image file gives an icon that is not null but draws nothing.
        QIcon icon = iconFor(g_app_info_get_icon(G_APP_INFO(info.get())));
        // Rendering one 64x64 pixmap is the test that the icon can really be drawn.
        if (!icon.isNull() && !icon.pixmap(QSize(64, 64)).isNull())
            return icon;
    }
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}

QList<AppWindow> LinuxWorkspace::windows(const QString& path) const {
    if (!d->tracker)
        return {};
    return d->describe(d->tracker->windowsOf(d->normalize(path)));
}

bool LinuxWorkspace::knowsWorkspaces() const {
    return !d->onWayland;
}

bool LinuxWorkspace::knowsWindowGeometry() const {
    return d->toplevelFrames == nullptr;
}

WindowFrames* LinuxWorkspace::windowFrames() const {
    if (d->frames)
        return d->frames.get();
    // KWin (plasma-window-management) reports every window's geometry: its own WindowFrames
    // goes here, before the wlroots fallback, with knowsWindowGeometry() true for it.
    return d->toplevelFrames.get();
}

bool LinuxWorkspace::activateWindow(quint32 window) {
    // The caller may hold an id from an earlier windows() call. Its window may be gone by now, so
    // only ids that are still tracked are acted on.
    if (!d->tracker || !d->tracker->isTracked(window))
        return false;
    d->tracker->activate(window);
    return true;
}

bool LinuxWorkspace::closeWindow(quint32 window) {
    if (!d->tracker || !d->tracker->isTracked(window))
        return false;
    // True means the close was asked for; the tracked window may still be open when this returns.
    d->tracker->close(window);
    return true;
}

QList<DesktopAction> LinuxWorkspace::desktopActions(const QString& path) const {
    GPtr<GDesktopAppInfo> info(
        g_desktop_app_info_new_from_filename(d->normalize(path).toUtf8().constData()));
    if (!info)
        return {};
    QList<DesktopAction> actions;
    // The list is null-terminated and belongs to the entry object, while each action name is a new
    // string that is freed after copying. An action without a name shows its id.
    for (const gchar* const* a = g_desktop_app_info_list_actions(info.get()); a && *a; ++a) {
        gchar* name = g_desktop_app_info_get_action_name(info.get(), *a);
        actions.append({QString::fromUtf8(*a), QString::fromUtf8(name ? name : *a)});
        g_free(name);
    }
    return actions;
}

bool LinuxWorkspace::launchAction(const QString& path, const QString& action) {
    const QString entry = d->normalize(path);
    if (!EntryTrust::isTrusted(entry, EntryTrust::applicationDirs()))
        return false;
    GPtr<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(entry.toUtf8().constData()));
    if (!info)
        return false;
    const QByteArray id = action.toUtf8();
    const gchar* const* actions = g_desktop_app_info_list_actions(info.get());
    if (!actions || !g_strv_contains(actions, id.constData()))
        return false;
    d->remember(entry);
    // GIO reports no result for actions; it spawns without a shell and warns on failure.
    d->withToken(G_APP_INFO(info.get()), [this, id](GAppInfo* app, const QString& token) {
        GPtr<GAppLaunchContext> ctx(newContext(d->x, 0, token));
        g_desktop_app_info_launch_action(G_DESKTOP_APP_INFO(app), id.constData(), ctx.get());
        return true;
    });
    return true;
}

QList<InstalledApplication> LinuxWorkspace::installedApplications() const {
    QList<InstalledApplication> apps;
    GList* all = g_app_info_get_all();
    for (GList* l = all; l; l = l->next) {
        auto* info = static_cast<GAppInfo*>(l->data);
        // should_show leaves out entries that are marked as not to be displayed or are meant for
        // other desktops.
        if (!G_IS_DESKTOP_APP_INFO(info) || !g_app_info_should_show(info))
            continue;
        const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(info));
        const char* name = g_app_info_get_name(info);
        // An entry that was not loaded from a file has no path and could not be launched by path
        // later, so it is skipped.
        if (file && name)
            apps.append({QString::fromUtf8(file), QString::fromUtf8(name)});
    }
    g_list_free_full(all, g_object_unref);
    std::sort(apps.begin(), apps.end(),
              [](const InstalledApplication& a, const InstalledApplication& b) {
                  // Names are compared by the user's locale. Equal names are ordered by path, so
                  // two entries with the same name keep the same order from one call to the next.
                  const int byName = QString::localeAwareCompare(a.name, b.name);
                  return byName != 0 ? byName < 0 : a.path < b.path;
              });
    return apps;
}

QSet<QString> LinuxWorkspace::urgentApplicationPaths() const {
    return d->tracker ? d->tracker->urgentPaths() : QSet<QString>();
}

QSet<QString> LinuxWorkspace::urgentWindowGroups() const {
    return d->tracker ? d->tracker->urgentGroups() : QSet<QString>();
}

QList<WindowGroup> LinuxWorkspace::windowGroups() const {
    return d->tracker ? d->tracker->groups() : QList<WindowGroup>();
}

QList<AppWindow> LinuxWorkspace::groupWindows(const QString& key) const {
    if (!d->tracker)
        return {};
    return d->describe(d->tracker->windowsOfGroup(key));
}

// The first window of the group that has an image supplies the icon. Without a tracker, a window
// or an image, the generic one is used.
QIcon LinuxWorkspace::groupIcon(const QString& key) const {
    if (d->tracker) {
        for (xcb_window_t w : d->tracker->windowsOfGroup(key)) {
            const QImage image = d->tracker->icon(w);
            if (!image.isNull())
                return QIcon(QPixmap::fromImage(image));
        }
    }
    return QIcon::fromTheme(QStringLiteral("application-x-executable"));
}

bool LinuxWorkspace::emptyTrash() {
    // Any result from gvfs is final, even false. Deleting by hand below is only for when the trash
    // could not be listed, and it covers just the trash in the user's data directory.
    if (const std::optional<bool> done = emptyTrashThroughGvfs())
        return *done;
    const QString trash = QString::fromUtf8(g_get_user_data_dir()) + QStringLiteral("/Trash");
    // Files first: an interrupted emptying leaves records without files, which trash views drop,
    // rather than files no trash view shows.
    const bool files = emptyDirectory(trash + QStringLiteral("/files"));
    // Kept as a statement of its own, so the records are cleared even when some files could not be
    // removed; inside the && below it would be skipped.
    const bool info = emptyDirectory(trash + QStringLiteral("/info"));
    // The result is ignored because remove() also returns false when the file does not exist.
    QFile::remove(trash + QStringLiteral("/directorysizes"));
    return files && info;
}

bool LinuxWorkspace::reduceMotion() const {
    return d->motion->reduceMotion();
}

bool LinuxWorkspace::highContrast() const {
    if (d->a11ySettings && g_settings_get_boolean(d->a11ySettings.get(), "high-contrast"))
        return true;
    if (!d->interfaceSettings || !d->hasGtkTheme)
        return false;
    gchar* theme = g_settings_get_string(d->interfaceSettings.get(), "gtk-theme");
    // "HighContrast" and "HighContrastInverse", as GNOME names them.
    const bool high = QString::fromUtf8(theme).startsWith(QLatin1String("HighContrast"));
    g_free(theme);
    return high;
}

} // namespace ovelin
