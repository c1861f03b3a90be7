#include "platform/linux/FilePreferencesStore.h"

#include "model/PreferencesJson.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/Logging.h"
#include "platform/linux/XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ovelin {

FilePreferencesStore::FilePreferencesStore(QString path) : path_(std::move(path)) {}

QString FilePreferencesStore::defaultPath() {
    return XdgPaths::configHome() + QStringLiteral("/ovelin/ovelin.preferences.v1.json");
}

std::optional<QByteArray> FilePreferencesStore::load() {
    undecodableOnDisk_ = false;
    QFile file(path_);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        // Present but unreadable: treat like an undecodable document so it is never overwritten
        // without a copy.
        undecodableOnDisk_ = true;
        return std::nullopt;
    }
    // One byte past the limit is enough to know the file is not a settings document; a huge
    // file (or a link to /dev/zero) is never read whole.
    QByteArray data = file.read(PreferencesJson::maxDocumentBytes + 1);
    undecodableOnDisk_ = !PreferencesJson::decode(data).has_value();
    return data;
}

bool FilePreferencesStore::keepUndecodableDocument() {
    QString candidate = path_ + QStringLiteral(".corrupt");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path_ + QStringLiteral(".corrupt-%1").arg(n);
    if (!QFile::rename(path_, candidate) && !QFile::copy(path_, candidate))
        return false;
    backupPath_ = candidate;
    qCWarning(lcSettingsStore).noquote()
        << "the settings in" << path_ << "could not be read; they are kept in" << candidate;
    return true;
}

bool FilePreferencesStore::save(const QByteArray& data) {
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (undecodableOnDisk_ && info.exists()) {
        // Refuse to replace the user's document when it could not be kept.
        if (!keepUndecodableDocument())
            return false;
    }
    undecodableOnDisk_ = false;

    if (const auto error = AtomicFile::write(path_, data)) {
        qCWarning(lcSettingsStore).noquote()
            << "cannot save the settings to" << path_ << "-" << *error;
        return false;
    }
    return true;
}

} // namespace ovelin
