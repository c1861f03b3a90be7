#pragma once

#include "model/DockPreferences.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace ovelin::PreferencesJson {

// What Ovelin writes stays within this size, so every document it saves reads back.
constexpr qsizetype maxDocumentBytes = 1 << 20;
// What it reads: more than it writes, for documents older versions wrote without a bound
// (thousands of displays). A bigger, deeper or non-UTF-8 file is not a settings document.
constexpr qsizetype maxReadBytes = 8 << 20;
constexpr int maxNesting = 64;

// Stored bytes as far as they could be used.
struct Reading {
    // Nothing when the bytes are not a settings document at all: not JSON, not an object, too
    // big or too deep, not UTF-8. `error` then says why, and for a JSON syntax error `line` and
    // `column` (1-based, in characters) say where reading stopped.
    std::optional<DockPreferences> preferences;
    QString error;
    int line = 0;
    int column = 0;
    // One sentence for each value that could not be used: it took its default, or the list
    // entry was skipped. Unknown widget names are among them, though they are kept.
    QStringList problems;
    // Whether writing the document back would lose something the bytes hold (a bad value
    // replaced by its default); unknown keys and widget names are kept and do not count.
    bool losesValues = false;
};

// Forgiving reading: an unknown or bad value loses only that value. A missing key, a wrong
// type or an unknown raw value takes the default (a missing or bad setupComplete reads as true
// when any display is configured), a bad list entry is skipped, a bad pomodoro session is
// dropped. JSON null reads as absent; unknown keys and widget names are kept for writing back;
// nothing is normalised.
Reading read(const QByteArray& json);
// read()'s preferences.
std::optional<DockPreferences> decode(const QByteArray& json);

enum class EncodeFailure { nonFinite, tooLarge };
// Compact UTF-8 JSON; absent optionals are left out. Fails on a non-finite number and when the
// result would be bigger than maxDocumentBytes; `failure` then says which.
std::optional<QByteArray> encode(const DockPreferences& preferences,
                                 EncodeFailure* failure = nullptr);
// One display's record without its last-seen time; nothing when a number is not finite.
std::optional<QJsonObject> encodeDisplay(const DockDisplayPreferences& display);

} // namespace ovelin::PreferencesJson
