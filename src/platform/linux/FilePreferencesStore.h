#pragma once

#include "platform/api/SystemServices.h"

#include <QString>

namespace ovelin {

// The settings document as one JSON file, replaced whole and atomically on every save.
// A document that exists but does not decode, or decodes only in part, is moved aside
// (".corrupt") by the first save, so a typo in a hand edit never silently destroys the user's
// settings.
class FilePreferencesStore final : public PreferencesStore {
public:
    explicit FilePreferencesStore(QString path);

    // $XDG_CONFIG_HOME/ovelin/ovelin.preferences.v1.json
    static QString defaultPath();

    std::optional<QByteArray> load() override;
    bool save(const QByteArray& data) override;

    QString location() const override { return path_; }
    QString keptCopyLocation() const override { return backupPath_; }

    QString path() const { return path_; }

private:
    QString freeCopyPath() const;
    bool keepUndecodableDocument();

    QString path_;
    QString backupPath_;
    bool undecodableOnDisk_ = false;
};

} // namespace ovelin
