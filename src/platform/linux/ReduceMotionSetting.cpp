/*
 * Merges two independent flags, one from a GSettings key and one from a KDE config file, into a
 * single answer, and signals when that merged answer flips. The constructor hooks up each source
 * before its first read, so a later change runs the same function that set the starting value. A
 * read function recomputes its own flag and compares the merged result before and after, so one
 * source changing while the other already asks for reduced motion stays silent.
 */
#include "platform/linux/ReduceMotionSetting.h"

#include <QFileInfo>
#include <gio/gio.h>
#include <sys/stat.h>

namespace ovelin {

ReduceMotionSetting::ReduceMotionSetting(void* interfaceSettings, QString kdeglobals,
                                         QObject* parent)
    : QObject(parent), kdeglobals_(std::move(kdeglobals)) {
    if (interfaceSettings) {
        settings_ = g_object_ref(interfaceSettings);
        handler_ = g_signal_connect_swapped(
            settings_, "changed::enable-animations",
            G_CALLBACK(+[](ReduceMotionSetting* self) { self->readGnome(); }), this);
        readGnome();
    }
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ReduceMotionSetting::readKde);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ReduceMotionSetting::readKde);
    readKde();
}

ReduceMotionSetting::~ReduceMotionSetting() {
    if (settings_) {
        // Comes before the unref: someone else may keep the settings object alive, and its signal
        // would then call into this destroyed object.
        g_signal_handler_disconnect(settings_, handler_);
        g_object_unref(settings_);
    }
}

QString ReduceMotionSetting::defaultKdeglobalsPath() {
    return QString::fromUtf8(g_get_user_config_dir()) + QStringLiteral("/kdeglobals");
}

void ReduceMotionSetting::readGnome() {
    const bool before = reduceMotion();
    gnomeOff_ = !g_settings_get_boolean(static_cast<GSettings*>(settings_), "enable-animations");
    if (reduceMotion() != before)
        Q_EMIT changed();
}

void ReduceMotionSetting::readKde() {
    // Precedes the stamp check, so a call that finds nothing new still restores a dropped watch.
    watchKde();
    // The folder's watch fires for every file in it: read kdeglobals only when it is new.
    const QByteArray path = QFile::encodeName(kdeglobals_);
    struct stat st {};
    QByteArray stamp;
    if (::stat(path.constData(), &st) == 0)
        stamp = QByteArray::number(qlonglong(st.st_size)) + ' ' +
                QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
                QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ' ' +
                QByteArray::number(qulonglong(st.st_ino));
    // A missing file leaves the stamp null and goes on, so that deleting kdeglobals clears the
    // flag.
    if (stamp == kdeStamp_ && !stamp.isNull())
        return;
    kdeStamp_ = stamp;

    const bool before = reduceMotion();
    kdeOff_ = false;
    if (!stamp.isNull()) {
        GKeyFile* kde = g_key_file_new();
        if (g_key_file_load_from_file(kde, path.constData(), G_KEY_FILE_NONE, nullptr)) {
            GError* error = nullptr;
            const double factor =
                g_key_file_get_double(kde, "KDE", "AnimationDurationFactor", &error);
            // The getter also returns 0.0 when the key is missing or malformed, so the error has
            // to be checked too: a stored 0 reduces motion, 0.5 or no key does not.
            kdeOff_ = !error && factor == 0.0;
            g_clear_error(&error);
        }
        g_key_file_free(kde);
    }
    if (reduceMotion() != before)
        Q_EMIT changed();
}

void ReduceMotionSetting::watchKde() {
    // A replaced file drops out of the watch; the folder's watch sees it come back.
    const QString folder = QFileInfo(kdeglobals_).absolutePath();
    if (QFileInfo::exists(folder) && !watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    if (QFileInfo::exists(kdeglobals_) && !watcher_.files().contains(kdeglobals_))
        watcher_.addPath(kdeglobals_);
}

} // namespace ovelin
