#pragma once

#include "bar/FileDrop.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <optional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

namespace ovelin {

class Applications;
class DockAppModel;
class DockApplicationTile;
class DockBarView;

// Drag and drop on one bar: entries dragged on to pin (a gap opens among the tiles), tiles
// dragged along or off the bar, and files dragged onto the items that take them (FileDrop).
// The bar forwards its drag events here and lays out its strip around gap() and draggedPath().
// Owned by its bar; main thread only.
class BarDrops {
public:
    BarDrops(DockBarView& bar, DockAppModel& model, Applications& applications);

    // Where a dragged entry would be pinned: an index into this display's pinned list. Absent
    // while nothing pinnable is dragged over the strip.
    std::optional<int> gap() const { return gap_; }
    // The entry of the tile dragged from this bar; empty while none is.
    const QString& draggedPath() const { return draggedPath_; }
    // Files dragged over the bar: the tile that would take them, lit as a hovered one is.
    bool filesActive() const { return files_.active(); }
    const DockApplicationTile* litTile() const { return files_.lit(); }

    void enter(QDragEnterEvent* event);
    void move(QDragMoveEvent* event);
    void leave();
    void drop(QDropEvent* event);

    void dragTile(DockApplicationTile* tile);
    void beginTileDrag(const QString& path);
    void endTileDrag(bool dropped);
    bool dropURLs(const QList<QUrl>& urls, const QString& text);

    // The MIME type of a tile dragged from a bar: its entry path, which nothing else reads.
    static const char* tileMimeType();

private:
    // The gap a drag at pos (widget coordinates) opens; absent outside the application area.
    std::optional<int> gapAt(QPointF pos) const;
    void setGap(std::optional<int> gap);
    // Whether the drag carries something a drop could pin (a desktop entry or a tile).
    static bool isPinnableDrag(const QMimeData* data);
    void refuse(QPointF pos);
    // A drag of files over the bar: which item takes them (lit), and its end.
    void moveFiles(QDragMoveEvent* event);
    void endFiles();
    // The child of the bar (tile, shortcut, widget tile) at pos; none over the plate.
    QWidget* itemAt(QPointF pos) const;

    DockBarView& bar_;
    DockAppModel& model_;
    std::optional<int> gap_;
    QString draggedPath_;
    bool dragDropped_ = false;
    FileDrop files_;
};

} // namespace ovelin
