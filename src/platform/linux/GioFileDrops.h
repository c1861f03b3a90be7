#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace ovelin {

// Whether the desktop entry at entryFile lists a MimeType= that every file is (subtypes count).
// Local files are typed by GIO from their name and, where that is unsure, their first bytes;
// other URLs by their name only, so no network or gvfs call waits.
bool entryAcceptsFiles(const QString& entryFile, const QList<QUrl>& files);

// Trashing and copying dropped files through GIO's asynchronous calls: their callbacks arrive
// on the GLib loop Qt runs, so on the main thread. Main thread only. What is still running when
// this goes away is cancelled and reports nothing.
class GioFileTransfers {
public:
    using Failed = std::function<void(const QString& name, const QString& reason)>;
    GioFileTransfers();
    ~GioFileTransfers();
    GioFileTransfers(const GioFileTransfers&) = delete;
    GioFileTransfers& operator=(const GioFileTransfers&) = delete;

    // failed runs once for each file that stayed where it was.
    void trash(const QList<QUrl>& files, const Failed& failed);
    // Never over an existing file of the same name.
    void copyInto(const QString& folder, const QList<QUrl>& files, const Failed& failed);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovelin
