#include "platform/linux/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <glib.h>

namespace ovelin::AtomicFile {

std::optional<QString> write(const QString& path, const QByteArray& data) {
    const QFileInfo info(path);
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QString target = canonical.isEmpty() ? path : canonical;

    // GLib checks every write, the fsync and the rename, and removes the temporary file when
    // any of them fails.
    GError* error = nullptr;
    const gboolean ok = g_file_set_contents_full(
        QFile::encodeName(target).constData(), data.constData(), gssize(data.size()),
        GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE), 0666,
        &error);
    if (ok)
        return std::nullopt;
    QString message = error ? QString::fromUtf8(error->message)
                            : QCoreApplication::translate("AtomicFile", "Write failed.");
    g_clear_error(&error);
    return message;
}

} // namespace ovelin::AtomicFile
