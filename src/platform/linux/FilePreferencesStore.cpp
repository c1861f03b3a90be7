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

QString FilePreferencesStore::freeCopyPath() const {
    QString candidate = path_ + QStringLiteral(".corrupt");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path_ + QStringLiteral(".corrupt-%1").arg(n);
    return candidate;
}

std::optional<QByteArray> FilePreferencesStore::load() {
    undecodableOnDisk_ = false;
    backupPath_.clear();
    QFile file(path_);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        // Present but unreadable: treat like an undecodable document so it is never overwritten
        // without a copy.
        undecodableOnDisk_ = true;
        backupPath_ = freeCopyPath();
        return std::nullopt;
    }
    // One byte past the limit is enough to know the file is not a settings document; a huge
    // file (or a link to /dev/zero) is never read whole.
    QByteArray data = file.read(PreferencesJson::maxReadBytes + 1);
    // A document that reads only in part (a bad value replaced by its default) is kept too:
    // the next save would lose what the user wrote there.
    const PreferencesJson::Reading reading = PreferencesJson::read(data);
    undecodableOnDisk_ = !reading.preferences || reading.losesValues;
    if (undecodableOnDisk_)
        backupPath_ = freeCopyPath();
    return data;
}

bool FilePreferencesStore::keepUndecodableDocument() {
    // Another program may have taken the name announced at load since.
    if (backupPath_.isEmpty() || QFileInfo::exists(backupPath_))
        backupPath_ = freeCopyPath();
    if (!QFile::rename(path_, backupPath_) && !QFile::copy(path_, backupPath_))
        return false;
    qCWarning(lcSettingsStore).noquote()
        << "the settings in" << path_ << "could not be read whole; they are kept in" << backupPath_;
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
    } else if (undecodableOnDisk_) {
        backupPath_.clear(); // gone meanwhile: there is nothing to keep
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
