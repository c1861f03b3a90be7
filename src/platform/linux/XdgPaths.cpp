/*
 * Finds the user's home and configuration directories, trying the environment first and falling
 * back step by step, with an empty string meaning that a source gave no usable path.
 */
#include "platform/linux/XdgPaths.h"

#include <QDir>
#include <QFile>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace ovelin::XdgPaths {

namespace {

// Unset, empty and relative values all come back as an empty string, so callers need a single test
// before falling back.
QString absoluteFromEnvironment(const char* name) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return {};
    const QString path = QFile::decodeName(value);
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

} // namespace

QString home() {
    if (QString fromEnvironment = absoluteFromEnvironment("HOME"); !fromEnvironment.isEmpty())
        return fromEnvironment;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit. The strings of entry point into this buffer, so
    // it must outlive the use of pw_dir.
    std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    const QString dir = QFile::decodeName(found->pw_dir);
    return QDir::isAbsolutePath(dir) ? QDir::cleanPath(dir) : QString();
}

QString configHome() {
    if (QString fromEnvironment = absoluteFromEnvironment("XDG_CONFIG_HOME");
        !fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString dir = home();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/.config");
}

} // namespace ovelin::XdgPaths
