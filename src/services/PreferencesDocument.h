#pragma once

#include "model/DockPreferences.h"
#include "platform/api/SystemServices.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace ovelin {

class DeferredWrite;

// The stored settings document and its saves. The in-memory document is authoritative: edits
// change it at once and the file is written once changes have settled for the save delay
// (0: at every save), on flush() and on destruction. A failed write keeps the change in memory
// and is reported through saveError() until a later write works. Main thread; owned by the
// model.
class PreferencesDocument : public QObject {
    Q_OBJECT
public:
    // Reads the stored document; a missing or undecodable one starts from the defaults and the
    // stored bytes stay untouched until the next save.
    explicit PreferencesDocument(PreferencesStore& store, QObject* parent = nullptr);
    ~PreferencesDocument() override;

    const DockPreferences& preferences() const { return preferences_; }
    // For parts that keep their state inside the document (the pomodoro); they commit() after.
    DockPreferences& values() { return preferences_; }
    std::optional<QString> saveError() const { return saveError_; }

    void save();
    void setSaveDelay(int ms);
    void flush();
    // Saves and announces a change made through values().
    void commit();
    void edit(const std::function<void(DockPreferences&)>& change);

    // One display's configuration as bars and panes may use it: stored values that are not
    // finite fall back to the defaults and the rest is normalised (a hand edit may say
    // barSize 0 or 1e308). Defaults for a display without one.
    DockDisplayPreferences display(const QString& displayID) const;
    // The display update sequence: the change is applied to display(displayID), normalised,
    // stored, saved and announced. A change that could not be encoded (a non-finite number) is
    // dropped so every later save still works; false then.
    bool updateDisplay(const QString& displayID,
                       const std::function<void(DockDisplayPreferences&)>& change);
    // Gives each of the displays without a configuration a copy of the template display's;
    // one save and one announcement when any was added.
    bool addDisplays(const QList<QString>& displayIDs, const QString& templateID);

Q_SIGNALS:
    void changed();
    void saveErrorChanged();

private:
    void write();

    PreferencesStore& store_;
    DockPreferences preferences_;
    std::optional<QString> saveError_;
    DeferredWrite* saver_;
};

} // namespace ovelin
