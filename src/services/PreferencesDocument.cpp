#include "services/PreferencesDocument.h"

#include "model/PreferencesJson.h"
#include "services/DeferredWrite.h"

#include <cmath>
#include <utility>

namespace ovelin {

PreferencesDocument::PreferencesDocument(PreferencesStore& store, QObject* parent)
    : QObject(parent), store_(store), saver_(new DeferredWrite([this] { write(); }, this)) {
    if (std::optional<QByteArray> data = store_.load()) {
        if (std::optional<DockPreferences> decoded = PreferencesJson::decode(*data))
            preferences_ = std::move(*decoded);
    }
}

PreferencesDocument::~PreferencesDocument() {
    flush();
}

void PreferencesDocument::save() {
    saver_->request();
}

void PreferencesDocument::setSaveDelay(int ms) {
    saver_->setDelay(ms);
}

void PreferencesDocument::flush() {
    saver_->flush();
}

void PreferencesDocument::commit() {
    save();
    Q_EMIT changed();
}

void PreferencesDocument::edit(const std::function<void(DockPreferences&)>& change) {
    change(preferences_);
    commit();
}

void PreferencesDocument::write() {
    // An unencodable document keeps the in-memory change; the next successful save writes it.
    std::optional<QByteArray> data = PreferencesJson::encode(preferences_);
    if (!data)
        return;
    std::optional<QString> error;
    if (!store_.save(*data))
        error = QStringLiteral("Settings could not be saved (the disk may be full or read-only). "
                               "The last saved settings are kept; the next change tries again.");
    if (error != saveError_) {
        saveError_ = std::move(error);
        Q_EMIT saveErrorChanged();
    }
}

DockDisplayPreferences PreferencesDocument::display(const QString& displayID) const {
    DockDisplayPreferences config =
        preferences_.displays.value(displayID, DockDisplayPreferences());
    const DockDisplayPreferences defaults;
    for (auto [value, fallback] :
         {std::pair{&config.barSize, defaults.barSize},
          std::pair{&config.iconSize, defaults.iconSize},
          std::pair{&config.backgroundOpacity, defaults.backgroundOpacity}}) {
        if (!std::isfinite(*value))
            *value = fallback;
    }
    config.normalize();
    return config;
}

bool PreferencesDocument::updateDisplay(
    const QString& displayID, const std::function<void(DockDisplayPreferences&)>& change) {
    DockDisplayPreferences config = display(displayID);
    change(config);
    config.normalize();
    if (!PreferencesJson::encodeDisplay(config))
        return false;
    preferences_.displays.insert(displayID, config);
    commit();
    return true;
}

bool PreferencesDocument::addDisplays(const QList<QString>& displayIDs, const QString& templateID) {
    const DockDisplayPreferences templateConfig = display(templateID);
    bool added = false;
    for (const QString& id : displayIDs) {
        if (!preferences_.displays.contains(id)) {
            preferences_.displays.insert(id, templateConfig);
            added = true;
        }
    }
    if (added)
        commit();
    return added;
}

} // namespace ovelin
