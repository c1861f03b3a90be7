#pragma once

#include "model/DockPreferences.h"
#include "model/Weather.h"
#include "platform/linux/DesktopProbe.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ovelin {

// The settings document as the doctor finds it on disk.
struct SettingsFileCheck {
    enum class State { missing, unreadable, invalid, valid };
    QString path;
    State state = State::missing;
    std::optional<DockPreferences> preferences;
    // Why an invalid file could not be read, with its line and column when it has one.
    QString error;
    // Values of a valid file that could not be used (they take their defaults).
    QStringList problems;
    // Whether a file can be made in the file's folder (before the folder exists, in the nearest
    // one above it), tried by making one: modes alone do not tell (read-only mounts, root).
    bool folderWritable = true;

    static SettingsFileCheck read(const QString& path);
};

// `ovelin --doctor`: one line per finding, saying what it means for the user and, for a missing
// piece, which Debian package brings it. Healthy when everything the user's enabled widgets
// (all displays together; the defaults before the first save) and the bars themselves need is
// there; missing extras are reported as notes.
struct DoctorReport {
    QStringList lines;
    bool healthy = true;

    static DoctorReport diagnose(const DesktopFacts& facts, const SettingsFileCheck& settings);
    // The doctor's lines about what the calendar and reminders need, for a store that cannot
    // be reached (with or without a session bus).
    static QStringList eventStoreLines(bool sessionBus);
    // What the weather tile's problem means and what to do, for a click on the tile (with or
    // without a system bus, which the location service needs).
    static QStringList weatherLines(WeatherStatus status, bool systemBus);
};

// Probes this desktop, prints the report to standard output and answers the exit status.
// Prints the report; `catalogues` are the translation files in use (none for English).
int runDoctor(const QStringList& catalogues);

} // namespace ovelin
