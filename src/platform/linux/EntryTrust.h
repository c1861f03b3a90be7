#pragma once

#include <QString>
#include <QStringList>

namespace ovelin::EntryTrust {

// Whether a desktop entry may be launched. Entries inside an application dir (given as
// absolute paths, e.g. $XDG_DATA_HOME/applications) are installed and trusted; any other file
// must be executable by the user, as GNOME and KDE require, so a downloaded or dropped entry
// cannot run code. Missing files and directories are never trusted.
bool isTrusted(const QString& entryPath, const QStringList& applicationDirs);

// The XDG application dirs as GLib resolves them (user dir first).
QStringList applicationDirs();

} // namespace ovelin::EntryTrust
