/*
 * Follows a drag of local files over the bar's items, up to the drop. begin() stores the files,
 * moveOver() marks the item that would take them, and dropOn() ends the drag and passes them on.
 * Both ask takes(), whose answers for tiles are kept by path until begin() or end() clears them.
 */
#include "bar/FileDrop.h"

#include "bar/ApplicationTile.h"
#include "bar/Buttons.h"
#include "services/Applications.h"

#include <QMimeData>

namespace ovelin {

QList<QUrl> FileDrop::filesOf(const QMimeData* data) {
    QList<QUrl> files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url);
    }
    return files;
}

void FileDrop::begin(const QList<QUrl>& files) {
    files_ = files;
    accepts_.clear();
    lit_.clear();
}

void FileDrop::end() {
    files_.clear();
    accepts_.clear();
    lit_.clear();
    light(nullptr);
}

void FileDrop::light(HoverButton* shortcut) {
    // Lights at most one shortcut; null just turns the old one off.
    if (shortcut == litShortcut_)
        return;
    if (litShortcut_)
        litShortcut_->setLit(false);
    litShortcut_ = shortcut;
    if (shortcut)
        shortcut->setLit(true);
}

void FileDrop::transfer(SystemLocation location, const QList<QUrl>& files) {
    // Only the folders and the Trash take files.
    if (location == SystemLocation::home || location == SystemLocation::downloads ||
        location == SystemLocation::trash)
        applications_.transferFiles(files, location);
}

bool FileDrop::takes(QWidget* item) {
    if (auto* tile = qobject_cast<DockApplicationTile*>(item)) {
        if (tile->isGroup())
            return false; // windows without an entry: nothing to open files with
        auto it = accepts_.find(tile->path());
        // Asks about each path once per drag; later moves reuse the answer, refusals included.
        if (it == accepts_.end())
            it = accepts_.insert(tile->path(), applications_.acceptsFiles(tile->path(), files_));
        return *it;
    }
    return qobject_cast<ShortcutButton*>(item) != nullptr;
}

bool FileDrop::moveOver(QWidget* item) {
    const bool taken = active() && takes(item);
    auto* tile = taken ? qobject_cast<DockApplicationTile*>(item) : nullptr;
    // A refused item clears both marks, and moving from a tile to a shortcut clears the tile's.
    lit_ = tile;
    light(taken ? qobject_cast<ShortcutButton*>(item) : nullptr);
    return taken;
}

bool FileDrop::dropOn(QWidget* item) {
    const bool taken = active() && takes(item);
    // Copied because end() empties files_; takes() must also run before it, as it reads files_ and
    // accepts_.
    const QList<QUrl> files = files_;
    end();
    if (!taken)
        return false;
    if (auto* tile = qobject_cast<DockApplicationTile*>(item))
        applications_.openFiles(tile->path(), files);
    else if (auto* shortcut = qobject_cast<ShortcutButton*>(item))
        transfer(shortcut->location(), files);
    return true;
}

} // namespace ovelin
