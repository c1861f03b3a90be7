#pragma once

#include "model/DockPreferences.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace ovelin::PreferencesJson {

// Limits of a document that is read at all: a bigger, deeper or non-UTF-8 file is not a
// settings document (it is kept aside like any other undecodable one).
constexpr qsizetype maxDocumentBytes = 1 << 20;
constexpr int maxNesting = 64;

// Strict reading: a missing required key, a wrong type or an unknown raw value anywhere fails
// the whole document. JSON null reads as absent; extra keys are ignored; nothing is normalised.
std::optional<DockPreferences> decode(const QByteArray& json);
// Compact UTF-8 JSON; absent optionals are left out. Fails on a non-finite number.
std::optional<QByteArray> encode(const DockPreferences& preferences);

std::optional<DockDisplayPreferences> decodeDisplay(const QJsonObject& object);
std::optional<QJsonObject> encodeDisplay(const DockDisplayPreferences& display);

} // namespace ovelin::PreferencesJson
