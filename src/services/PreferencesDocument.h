#pragma once

#include "model/DockPreferences.h"
#include "model/Time.h"
#include "platform/api/SystemServices.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace ovelin {

class DeferredWrite;

// What the user is told about the stored document when it could not be read, or not whole.
struct PreferencesNotice {
    QString title;
    QString detail;
    // Worth a desktop notification at start: the file could not be read, or the next save
    // replaces values it holds. Entries kept for a newer version are only listed.
    bool announce = false;
};

// The stored settings document and its saves. The in-memory document is authoritative: edits
// change it at once and the file is written once changes have settled for the save delay
// (0: at every save), on flush() and on destruction. A failed write keeps the change in memory
// and is reported through saveError() until a later write works. An edit that would make the
// document unsavable (too big to read back, a non-finite number) is not made; refusedChange()
// says why. Main thread; owned by the model.
class PreferencesDocument : public QObject {
    Q_OBJECT
public:
    // Reads the stored document. A missing one starts from the defaults. One that does not read
    // at all is left as it is until the user changes something (the store keeps a copy then):
    // meanwhile the defaults run in memory, marked as set up (the user is not new). Values that
    // could not be used take their defaults and are listed in notice().
    explicit PreferencesDocument(PreferencesStore& store, QObject* parent = nullptr);
    ~PreferencesDocument() override;

    const DockPreferences& preferences() const { return preferences_; }
    // For parts that keep their state inside the document (the pomodoro); they commit() after.
    DockPreferences& values() { return preferences_; }
    std::optional<QString> saveError() const { return saveError_; }
    // Set while the stored document could not be read at all, or when some of its values
    // could not be used; its text changes once the unreadable file has been kept aside.
    std::optional<PreferencesNotice> notice() const;
    // Why the last refused change was not made; cleared by the next change that is made.
    std::optional<QString> refusedChange() const { return refusedChange_; }
    // Whether the stored file could not be read and is left untouched until the next change.
    bool keepsUnreadableFile() const { return unreadable_ && !written_; }

    void save();
    void setSaveDelay(int ms);
    void flush();
    // Saves and announces a change made through values().
    void commit();
    // Applies the change unless it would make the document unsavable; false then.
    bool edit(const std::function<void(DockPreferences&)>& change);

    // One display's configuration as bars and panes may use it: stored values that are not
    // finite fall back to the defaults and the rest is normalised (a hand edit may say
    // barSize 0 or 1e308). Defaults for a display without one.
    DockDisplayPreferences display(const QString& displayID) const;
    // The display update sequence: the change is applied to display(displayID), normalised,
    // stored, saved and announced. A change that would make the document unsavable is
    // dropped so every later save still works; false then.
    bool updateDisplay(const QString& displayID,
                       const std::function<void(DockDisplayPreferences&)>& change);
    // The connected displays: each without a configuration gets a copy of the template
    // display's, all are noted as seen at `now`, and past maxRememberedDisplays the least
    // recently seen configurations are forgotten (never a connected one). One announcement
    // when any was added or forgotten; a save only for an addition, and none while an
    // unreadable file waits for the user's first change.
    bool addDisplays(const QList<QString>& displayIDs, const QString& templateID, Instant now);

Q_SIGNALS:
    void changed();
    void saveErrorChanged();
    // Every write that failed, repeated ones too: the user is told where the change was made.
    void saveFailed(const QString& message);
    void noticeChanged();
    void refusedChangeChanged();

private:
    struct Unreadable {
        QString error;
        int line = 0;
        int column = 0;
    };

    void write();
    std::optional<QString> refusalFor(const DockPreferences& next) const;
    bool apply(DockPreferences next);
    void setRefusedChange(std::optional<QString> message);

    PreferencesStore& store_;
    DockPreferences preferences_;
    std::optional<QString> saveError_;
    std::optional<QString> refusedChange_;
    std::optional<Unreadable> unreadable_;
    QStringList problems_; // values of the loaded document that could not be used
    bool losesValues_ = false;
    bool written_ = false; // a save has replaced the loaded document
    DeferredWrite* saver_;
};

} // namespace ovelin
