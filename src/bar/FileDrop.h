#pragma once

#include "platform/api/Workspace.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

class QMimeData;
class QWidget;

namespace ovelin {

class Applications;
class DockApplicationTile;
class HoverButton;

// Files dragged onto a bar from another application (not a tile, not an entry to pin): which
// item takes them where the drag is, and what the drop does there. An application tile takes
// them when its entry's types do (asked once per tile and drag), and opens them; the Trash
// moves them to the trash, Home and Downloads copy them. One per bar; main thread only.
class FileDrop {
public:
    explicit FileDrop(Applications& applications) : applications_(applications) {}

    // The local files a drag carries; none when it carries no local file.
    static QList<QUrl> filesOf(const QMimeData* data);

    // Follows a drag of these files until end().
    void begin(const QList<QUrl>& files);
    void end();
    bool active() const { return !files_.isEmpty(); }

    // Moves the drag over item (a child of the bar, or nothing); true when a drop there is
    // taken. The tile that would take it is lit(); a shortcut that would lights itself.
    bool moveOver(QWidget* item);
    DockApplicationTile* lit() const { return lit_; }
    // Drops on item; true when it took the files. Ends the drag either way.
    bool dropOn(QWidget* item);

private:
    bool takes(QWidget* item);
    void transfer(SystemLocation location, const QList<QUrl>& files);
    void light(HoverButton* shortcut);

    Applications& applications_;
    QList<QUrl> files_;
    QHash<QString, bool> accepts_; // by entry path, for this drag
    QPointer<DockApplicationTile> lit_;
    QPointer<HoverButton> litShortcut_;
};

} // namespace ovelin
