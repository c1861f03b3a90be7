#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ovelin::AtomicFile {

// Replaces a file whole: the data goes to a temporary file beside it, is flushed to disk, and
// only then renamed over the old one, so a crash or a full disk leaves either the old or the
// new content, never a truncated file. A symbolic link is followed and its target replaced.
// Nothing on success, else a short description of the failure (the old file is untouched).
//
// QSaveFile is not used: on Qt 6.4 a write that fails inside commit() (a full disk) still
// renames the incomplete temporary file over the document and reports success.
std::optional<QString> write(const QString& path, const QByteArray& data);

} // namespace ovelin::AtomicFile
