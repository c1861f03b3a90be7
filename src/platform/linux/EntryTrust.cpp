#include "platform/linux/EntryTrust.h"

#include <QDir>
#include <QFileInfo>
#include <glib.h>

namespace ovelin::EntryTrust {

namespace {

bool inside(const QString& path, const QString& dir) {
    if (dir.isEmpty())
        return false;
    const QString prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    return path.startsWith(prefix);
}

} // namespace

bool isTrusted(const QString& entryPath, const QStringList& applicationDirs) {
    const QFileInfo info(entryPath);
    if (!info.isAbsolute() || !info.isFile())
        return false;
    // Lexically (a link placed in an application dir by the user counts as installed) and
    // after resolving links (a link elsewhere to an installed entry).
    const QString cleaned = QDir::cleanPath(entryPath);
    const QString canonical = info.canonicalFilePath();
    for (const QString& dir : applicationDirs) {
        const QString cleanDir = QDir::cleanPath(dir);
        const QString canonicalDir = QFileInfo(dir).canonicalFilePath();
        if (inside(cleaned, cleanDir) || inside(canonical, canonicalDir))
            return true;
    }
    return info.isExecutable();
}

QStringList applicationDirs() {
    QStringList dirs;
    dirs.append(QString::fromUtf8(g_get_user_data_dir()) + QStringLiteral("/applications"));
    for (const char* const* d = g_get_system_data_dirs(); d && *d; ++d)
        dirs.append(QString::fromUtf8(*d) + QStringLiteral("/applications"));
    return dirs;
}

} // namespace ovelin::EntryTrust
