/*
 * Keeps the settings in memory and controls how they are loaded, changed and saved. Loading
 * records what could not be read, and notice() words it for the user. Checked edits go through
 * apply, which encodes the changed copy as a trial before it replaces the live document, then
 * saves and announces it. The saver later calls write, whose outcome lands in saveError_ and
 * written_. Changes made through values() skip the trial and need a commit() afterwards.
 */
#include "services/PreferencesDocument.h"

#include "model/PreferencesJson.h"
#include "services/DeferredWrite.h"
#include "services/Logging.h"

#include <cmath>
#include <utility>

namespace ovelin {

namespace {

// Problems listed in the notice and in the log; a file of thousands of bad records says how
// many more there are.
constexpr int shownProblems = 5;
constexpr int loggedProblems = 50;

} // namespace

PreferencesDocument::PreferencesDocument(PreferencesStore& store, QObject* parent)
    : QObject(parent), store_(store), saver_(new DeferredWrite([this] { write(); }, this)) {
    const std::optional<QByteArray> data = store_.load();
    if (!data)
        return;
    PreferencesJson::Reading reading = PreferencesJson::read(*data);
    if (!reading.preferences) {
        // Returning from this branch leaves problems_ empty, so a notice is about either an
        // unreadable file or single values.
        unreadable_ = Unreadable{reading.error, reading.line, reading.column};
        // Someone whose file broke is not a new user: no first-run wizard.
        preferences_.setupComplete = true;
        qCWarning(lcSettingsDocument).noquote()
            << QStringLiteral("%1:%2:%3: %4; running with default settings, the file is left as "
                              "it is until a setting changes")
                   .arg(store_.location())
                   .arg(reading.line)
                   .arg(reading.column)
                   .arg(reading.error);
        return;
    }
    preferences_ = std::move(*reading.preferences);
    problems_ = std::move(reading.problems);
    // Decides, together with written_, whether the notice about single values is announced.
    losesValues_ = reading.losesValues;
    for (const QString& problem : problems_.mid(0, loggedProblems))
        qCWarning(lcSettingsDocument).noquote() << store_.location() << "-" << problem;
    if (problems_.size() > loggedProblems)
        qCWarning(lcSettingsDocument).noquote()
            << store_.location() << "-" << problems_.size() - loggedProblems
            << "more values could not be used";
}

PreferencesDocument::~PreferencesDocument() {
    // A pending save must run here: write uses the members and the store, and saver_, a child
    // object, is deleted only after this body.
    flush();
}

// Built anew at each call from what loading found and from written_, so the wording moves from
// what will happen to the file to what has happened. An empty copy location selects the texts that
// promise no kept copy.
std::optional<PreferencesNotice> PreferencesDocument::notice() const {
    const QString location = store_.location();
    const QString copy = store_.keptCopyLocation();
    const QString file = location.isEmpty() ? tr("The settings file") : location;
    if (unreadable_) {
        // A line of 0 means the position is unknown, and the path then stands alone.
        QString where = file;
        if (unreadable_->line > 0)
            //: After the settings file's path
            where += tr(", line %1, column %2").arg(unreadable_->line).arg(unreadable_->column);
        QString detail = where + QStringLiteral(": ") + unreadable_->error + QStringLiteral(". ");
        if (written_) {
            detail += copy.isEmpty() ? tr("It was replaced by your new settings.")
                                     : tr("That file is kept as %1; your new settings "
                                          "are saved in its place.")
                                           .arg(copy);
        } else {
            detail += tr("The Dock runs with default settings and leaves the file as "
                         "it is. ");
            detail += copy.isEmpty() ? tr("Your first change replaces it.")
                                     : tr("Your first change keeps it as %1 and saves new "
                                          "settings.")
                                           .arg(copy);
        }
        return PreferencesNotice{tr("Your settings file could not be read"), detail, true};
    }
    if (problems_.isEmpty())
        return std::nullopt;
    // Eight problems give the first five and "and 3 more".
    QStringList shown = problems_.mid(0, shownProblems);
    if (problems_.size() > shownProblems)
        shown << tr("and %n more", nullptr, int(problems_.size() - shownProblems));
    QString detail = file + QStringLiteral(": ") + shown.join(QStringLiteral("; ")) +
                     tr(". Everything else was read.");
    if (!copy.isEmpty())
        detail += written_ ? tr(" The file as it was is kept as %1.").arg(copy)
                           : tr(" The file as it is now is kept as %1 when settings "
                                "are next saved.")
                                 .arg(copy);
    // Announced only while the next save would still drop values; after the first successful write
    // the notice is merely listed.
    return PreferencesNotice{tr("Some settings could not be used"), detail,
                             losesValues_ && !written_};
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

// Encodes the whole candidate as a trial and returns the message for the user, or nothing when the
// change may be made.
std::optional<QString> PreferencesDocument::refusalFor(const DockPreferences& next) const {
    PreferencesJson::EncodeFailure failure{};
    if (PreferencesJson::encode(next, &failure))
        return std::nullopt;
    // A document that cannot be saved already (read from a file no version writes) takes
    // changes in memory; saveError() tells why they are not on disk.
    if (!PreferencesJson::encode(preferences_))
        return std::nullopt;
    if (failure == PreferencesJson::EncodeFailure::tooLarge)
        return tr("That change was not made: the settings would grow past %1 MiB, "
                  "more than a settings file may hold. Remove pinned applications "
                  "you do not use and try again.")
            .arg(PreferencesJson::maxDocumentBytes >> 20);
    // The shift turns bytes into whole MiB: 4194304 >> 20 is 4.
    return tr("That change was not made: it holds a number that cannot be saved.");
}

// Repeating the same refusal emits nothing, since the text has not changed.
void PreferencesDocument::setRefusedChange(std::optional<QString> message) {
    if (message == refusedChange_)
        return;
    refusedChange_ = std::move(message);
    Q_EMIT refusedChangeChanged();
}

bool PreferencesDocument::apply(DockPreferences next) {
    if (std::optional<QString> refusal = refusalFor(next)) {
        qCWarning(lcSettingsDocument).noquote() << *refusal;
        setRefusedChange(std::move(refusal));
        return false;
    }
    // Assigned, not rebound: the pomodoro holds a reference to the document.
    preferences_ = std::move(next);
    // Cleared before the commit, so listeners to changed() no longer find the old refusal.
    setRefusedChange(std::nullopt);
    commit();
    return true;
}

// The callback edits a copy, so a refused change leaves the live document untouched. Anything the
// callback altered in the live document by another route would be overwritten when the copy is
// applied.
bool PreferencesDocument::edit(const std::function<void(DockPreferences&)>& change) {
    DockPreferences next = preferences_;
    change(next);
    return apply(std::move(next));
}

void PreferencesDocument::write() {
    PreferencesJson::EncodeFailure failure{};
    // Encodes the document as it stands when the write runs, not as it stood when the save was
    // requested.
    std::optional<QByteArray> data = PreferencesJson::encode(preferences_, &failure);
    std::optional<QString> error;
    if (!data) {
        // The in-memory change stays; the next save that encodes writes it.
        error = failure == PreferencesJson::EncodeFailure::tooLarge
                    ? tr("Settings could not be saved: they are larger than a "
                         "settings file may hold. Remove pinned applications you do "
                         "not use.")
                    : tr("Settings could not be saved: a value cannot be stored.");
    } else if (!store_.save(*data)) {
        error = tr("Settings could not be saved (the disk may be full or read-only). "
                   "The last saved settings are kept; the next change tries again.");
    } else if (!written_) {
        // Set by the first successful write and never cleared. The notice changes its wording at
        // that moment, so it is signalled only if there is one.
        written_ = true;
        if (unreadable_ || !problems_.isEmpty())
            Q_EMIT noticeChanged();
    }
    // Compared before the move below empties error. saveErrorChanged marks a new, different or
    // cleared error, while saveFailed follows each failed write.
    const bool changed = error != saveError_;
    saveError_ = std::move(error);
    if (changed)
        Q_EMIT saveErrorChanged();
    if (saveError_)
        Q_EMIT saveFailed(*saveError_);
}

DockDisplayPreferences PreferencesDocument::display(const QString& displayID) const {
    DockDisplayPreferences config =
        preferences_.displays.value(displayID, DockDisplayPreferences());
    const DockDisplayPreferences defaults;
    // The pointers reach into config, so the loop repairs it in place. This comes before normalize
    // because NaN compares false with every bound and can slip through a range check.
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
    // Starts from the repaired configuration, so a change to one value also stores the repairs
    // made to the others.
    DockDisplayPreferences config = display(displayID);
    change(config);
    config.normalize();
    DockPreferences next = preferences_;
    next.displays.insert(displayID, config);
    return apply(std::move(next));
}

// Returns true only when a display was added and the result could be saved.
bool PreferencesDocument::addDisplays(const QList<QString>& displayIDs, const QString& templateID,
                                      Instant now) {
    // A template display without settings of its own hands out the defaults.
    const DockDisplayPreferences templateConfig = display(templateID);
    DockPreferences next = preferences_;
    bool added = false;
    for (const QString& id : displayIDs) {
        if (!next.displays.contains(id)) {
            next.displays.insert(id, templateConfig);
            added = true;
        }
        // Displays that already have settings get a new time of sight too, which is what
        // forgetting goes by.
        next.displaysSeen.insert(id, now);
    }
    // Trims the copy, passing the connected displays as the ones to keep.
    const QStringList forgotten =
        forgetDisplays(next, QSet<QString>(displayIDs.begin(), displayIDs.end()));
    if (!forgotten.isEmpty())
        qCInfo(lcSettingsDocument).noquote() << "forgot the settings of" << forgotten.size()
                                             << "displays not seen for the longest time, among them"
                                             << forgotten.mid(0, 10).join(QStringLiteral(", "));
    // The trial runs only for additions. When it fails the whole copy is dropped, including the
    // new times of sight and the forgetting.
    if (added && refusalFor(next)) {
        qCWarning(lcSettingsDocument) << "new displays would not fit in the settings; they use "
                                         "the template's settings unsaved";
        return false;
    }
    // Assigned without apply, so an earlier refusal message stays and the save below can be left
    // out.
    preferences_ = std::move(next);
    // Only an addition is worth a write; times of sight ride along with the next one.
    if (added && !keepsUnreadableFile())
        save();
    // Forgetting alone is announced but reaches the file only with a later save.
    if (added || !forgotten.isEmpty())
        Q_EMIT changed();
    return added;
}

} // namespace ovelin
