/*
 * Turns launch at login on and off by writing or deleting one desktop entry in the autostart
 * folder. Registering checks the executable path, creates the folder, builds the entry in memory
 * with GKeyFile and then writes it in a single step. No state is cached: whether it is registered
 * is read from the disk each time. The optional strings returned are error messages, so an empty
 * optional means success.
 */
#include "platform/linux/XdgAutostart.h"

#include "platform/linux/AtomicFile.h"
#include "platform/linux/XdgPaths.h"

#include <glib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace ovelin {

namespace {

struct KeyFileDeleter {
    void operator()(GKeyFile* f) const { g_key_file_free(f); }
};

} // namespace

XdgAutostart::XdgAutostart(QString autostartDir, QString executable)
    : autostartDir_(std::move(autostartDir)), executable_(std::move(executable)) {}

QString XdgAutostart::defaultAutostartDir() {
    return XdgPaths::configHome() + QStringLiteral("/autostart");
}

QString XdgAutostart::currentExecutable() {
    return QCoreApplication::applicationFilePath();
}

QString XdgAutostart::installedExecutable() {
    return QStringLiteral(OVELIN_INSTALLED_BINARY);
}

QString XdgAutostart::preferredExecutable(const QString& running, const QString& installed) {
    const QFileInfo info(installed);
    // The empty check comes first; a folder or a file without execute permission also falls back
    // to the running program.
    if (!installed.isEmpty() && info.isFile() && info.isExecutable())
        return installed;
    return running;
}

QString XdgAutostart::entryPath() const {
    return QDir(autostartDir_).filePath(QStringLiteral("ovelin.desktop"));
}

// For example, /opt/a$b 50% becomes "/opt/a\$b 50%%", with the quotes included. The result is
// still unescaped for the desktop file itself.
QString XdgAutostart::quotedExecArgument(const QString& argument) {
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

std::optional<QString> XdgAutostart::registerLaunchAtLogin() {
    // A relative path would depend on the working directory at login.
    if (executable_.isEmpty() || !QDir::isAbsolutePath(executable_))
        return QCoreApplication::translate("Autostart", "The program's location is unknown.");
    for (const QChar c : executable_) {
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate(
                "Autostart", "The program's location contains control characters.");
    }
    if (!QDir().mkpath(autostartDir_))
        return QCoreApplication::translate("Autostart", "Could not create the folder %1.")
            .arg(autostartDir_);

    // GKeyFile applies the desktop-entry value escaping (backslashes, line breaks).
    std::unique_ptr<GKeyFile, KeyFileDeleter> keyFile(g_key_file_new());
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_TYPE,
                          G_KEY_FILE_DESKTOP_TYPE_APPLICATION);
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_NAME, "Ovelin");
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_COMMENT,
                          "A dock with live widgets for your desktop");
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_ICON, "ovelin");
    // Two layers of escaping apply here: the backslash that quoting puts before $ is doubled by
    // GKeyFile, so \$ is stored as \\$ and reads back as \$.
    g_key_file_set_string(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_EXEC,
                          quotedExecArgument(executable_).toUtf8().constData());
    g_key_file_set_boolean(keyFile.get(), group, G_KEY_FILE_DESKTOP_KEY_TERMINAL, FALSE);
    g_key_file_set_boolean(keyFile.get(), group, "X-GNOME-Autostart-enabled", TRUE);
    gsize length = 0;
    char* raw = g_key_file_to_data(keyFile.get(), &length, nullptr);
    // Copies the bytes, so GLib's buffer can be freed before the write.
    const QByteArray data(raw, static_cast<qsizetype>(length));
    g_free(raw);

    return AtomicFile::write(entryPath(), data);
}

// Only the file's presence counts; its contents, such as another program path, are not compared.
bool XdgAutostart::isRegistered() const {
    return QFileInfo::exists(entryPath());
}

std::optional<QString> XdgAutostart::unregisterLaunchAtLogin() {
    QFile entry(entryPath());
    // An entry that is already absent counts as success.
    if (!entry.exists() || entry.remove())
        return std::nullopt;
    return entry.errorString();
}

} // namespace ovelin
