#include "services/PinnablePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

namespace ovelin {

namespace {

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// Names the file system could never hold: the whole path over PATH_MAX or one component over
// NAME_MAX bytes.
bool tooLong(const QByteArray& encoded) {
    if (encoded.size() >= PATH_MAX)
        return true;
    for (const QByteArray& part : encoded.split('/')) {
        if (part.size() > NAME_MAX)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> pinnablePath(const QUrl& url) {
    // file://host/... names another machine's file, not one here.
    if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return std::nullopt;
    // Percent-decoded: "%00" and "%0A" are caught here, before anything reads the path.
    // Without the host: Qt makes file://localhost/p the network path //localhost/p.
    QUrl local = url;
    local.setHost(QString());
    const QString raw = local.toLocalFile();
    if (raw.isEmpty() || hasControlCharacter(raw) || !QDir::isAbsolutePath(raw))
        return std::nullopt;
    const QString path = QDir::cleanPath(raw);
    const QByteArray encoded = QFile::encodeName(path);
    if (tooLong(encoded))
        return std::nullopt;
    const QFileInfo info(path);
    if (info.suffix() != QLatin1String("desktop") || info.completeBaseName().isEmpty())
        return std::nullopt;
    struct stat st {};
    if (::stat(encoded.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return std::nullopt;
    } else if (errno == ELOOP || errno == ENAMETOOLONG) {
        return std::nullopt;
    }
    return path;
}

} // namespace ovelin
