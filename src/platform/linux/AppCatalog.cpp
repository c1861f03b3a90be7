/*
 * Turns GIO's application list into the matcher's entries. Installed entries and extra files are
 * kept apart, and rebuild() joins them into a new AppMatcher. Monitor signals only start a timer,
 * and added paths only set pending_; the timer's handler or flush() then does the work and emits
 * changed(). Calling reload() directly emits nothing.
 */
#include "platform/linux/AppCatalog.h"

#include <QFileInfo>
#include <QTimer>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace ovelin {

namespace {

AppEntry describe(GDesktopAppInfo* info) {
    AppEntry e;
    if (const char* file = g_desktop_app_info_get_filename(info))
        e.path = QString::fromUtf8(file);
    if (const char* id = g_app_info_get_id(G_APP_INFO(info)))
        e.id = QString::fromUtf8(id);
    if (const char* wmClass = g_desktop_app_info_get_startup_wm_class(info))
        e.startupWMClass = QString::fromUtf8(wmClass);
    if (const char* line = g_app_info_get_commandline(G_APP_INFO(info))) {
        int argc = 0;
        char** argv = nullptr;
        // A command line that cannot be split leaves exec empty, so the entry can then match only
        // by id or window class.
        if (g_shell_parse_argv(line, &argc, &argv, nullptr)) {
            for (int i = 0; i < argc; ++i)
                e.exec.append(QString::fromUtf8(argv[i]));
            g_strfreev(argv);
        }
    }
    e.terminal = g_desktop_app_info_get_boolean(info, "Terminal");
    e.noDisplay = g_desktop_app_info_get_nodisplay(info);
    const AppMatcher::ExecGuess guess = AppMatcher::guessExec(e.exec);
    // A wrapper's binary is shared by many applications: for "python3 /opt/x.py" the path of
    // python3 must not stand for this entry.
    if (!guess.wrapped && !guess.program.isEmpty()) {
        if (char* found = g_find_program_in_path(guess.program.toUtf8().constData())) {
            // Symbolic links are resolved because the matcher compares this with a window's
            // canonical executable path.
            e.executablePath = QFileInfo(QString::fromUtf8(found)).canonicalFilePath();
            g_free(found);
        }
    }
    return e;
}

} // namespace

AppCatalog::AppCatalog(QObject* parent) : QObject(parent) {
    reload_.setSingleShot(true);
    reload_.setInterval(reloadDelayMs);
    connect(&reload_, &QTimer::timeout, this, [this] {
        reload();
        Q_EMIT changed();
    });
    reload();
    // The monitor reports changes only after the list has been read once (above).
    GAppInfoMonitor* monitor = g_app_info_monitor_get();
    monitor_ = monitor;
    // Each signal restarts the timer: changes at 0 and 300 ms give one reload at 800 ms.
    handler_ = g_signal_connect_swapped(
        monitor, "changed", G_CALLBACK(+[](AppCatalog* self) { self->reload_.start(); }), this);
}

AppCatalog::~AppCatalog() {
    if (monitor_) {
        // The monitor can outlive this reference, so the handler, which holds a bare pointer to
        // this object, has to go first.
        g_signal_handler_disconnect(monitor_, handler_);
        g_object_unref(monitor_);
    }
}

void AppCatalog::reload() {
    QList<AppEntry>& entries = entries_;
    entries.clear();
    GList* all = g_app_info_get_all();
    for (GList* l = all; l; l = l->next) {
        if (!G_IS_DESKTOP_APP_INFO(l->data))
            continue;
        auto* info = G_DESKTOP_APP_INFO(l->data);
        if (g_desktop_app_info_get_is_hidden(info))
            continue;
        entries.append(describe(info));
    }
    // describe() copied every string, so the GIO objects can go now.
    g_list_free_full(all, g_object_unref);
    paths_.clear();
    for (const AppEntry& e : std::as_const(entries))
        paths_.insert(e.path);
    // The extra files may have changed with the installed ones: read them again, once.
    extraEntries_.clear();
    for (const QString& path : std::as_const(extraPaths_)) {
        if (std::optional<AppEntry> e = readEntry(path)) {
            e->id.clear();
            extraEntries_.append(std::move(*e));
        }
    }
    rebuild();
}

void AppCatalog::addExtraPath(const QString& path) {
    if (extraPaths_.contains(path))
        return;
    // Recorded before reading, so an unreadable file is not tried again on each call, only on
    // reload().
    extraPaths_.insert(path);
    if (std::optional<AppEntry> e = readEntry(path)) {
        e->id.clear(); // an id belongs to installed entries; match the file name instead
        extraEntries_.append(std::move(*e));
    }
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, &AppCatalog::flush);
}

void AppCatalog::flush() {
    // A full reload also rereads the extra files and clears pending_, so a flush still queued
    // finds nothing to do.
    if (reload_.isActive()) {
        reload_.stop();
        reload();
        Q_EMIT changed();
        return;
    }
    if (!pending_)
        return;
    rebuild();
    Q_EMIT changed();
}

void AppCatalog::rebuild() {
    pending_ = false;
    QList<AppEntry> all = entries_;
    for (const AppEntry& e : std::as_const(extraEntries_)) {
        // Checked here rather than when added, since a reload can change which paths are
        // installed.
        if (!paths_.contains(e.path))
            all.append(e);
    }
    matcher_ = AppMatcher(std::move(all));
}

std::optional<AppEntry> AppCatalog::readEntry(const QString& path) {
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.toUtf8().constData());
    if (!info)
        return std::nullopt;
    AppEntry e = describe(info);
    g_object_unref(info);
    return e;
}

} // namespace ovelin
