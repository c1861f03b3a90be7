#include "platform/linux/FilePreferencesStore.h"

#include "model/PreferencesJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ovelin {

FilePreferencesStore::FilePreferencesStore(QString path) : path_(std::move(path)) {}

QString FilePreferencesStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ovelin/ovelin.preferences.v1.json");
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
    QByteArray data = file.readAll();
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

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ovelin
