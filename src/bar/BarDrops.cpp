#include "bar/BarDrops.h"

#include "bar/ApplicationTile.h"
#include "bar/DockBarView.h"
#include "services/DockAppModel.h"
#include "services/PinnablePath.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace ovelin {

BarDrops::BarDrops(DockBarView& bar, DockAppModel& model, Applications& applications)
    : bar_(bar), model_(model), files_(applications) {}

const char* BarDrops::tileMimeType() {
    return "application/x-ovelin-tile";
}

bool BarDrops::isPinnableDrag(const QMimeData* data) {
    if (data->hasFormat(QLatin1String(tileMimeType())))
        return true;
    QUrl url = data->urls().value(0);
    if (url.isEmpty() && data->hasText())
        url = QUrl(data->text().trimmed(), QUrl::StrictMode);
    return url.isValid() && pinnablePath(url).has_value();
}

void BarDrops::refuse(QPointF pos) {
    // The drag's source shows the refusal; the reason goes beside the bar, where the user looks.
    bar_.showNotice(DockBarView::tr("Only applications can be added to the Dock."), pos);
}

std::optional<int> BarDrops::gapAt(QPointF pos) const {
    const BarLayout& layout = bar_.layout_;
    const QList<DockApplicationTile*>& strip = bar_.slots_;
    const QPointF content = pos - bar_.contentShift();
    const double along = layout.vertical ? content.y() : content.x();
    const DockBarMetrics metrics = bar_.fit_.metrics();
    // The application area: the strip and half a gap beyond it, or the start of an empty strip.
    const double start = DockBarMetrics::endPadding;
    const double end = layout.strip.isEmpty()
                           ? start + metrics.appTileLength()
                           : (layout.vertical ? layout.strip.bottom() : layout.strip.right()) +
                                 DockBarMetrics::gap;
    if (along < 0 || along > end)
        return std::nullopt;
    // Tiles whose centre lies before the pointer go before the gap; the gap's own slot counts
    // as none, so the gap stays under the pointer.
    int before = 0;
    const double pitch = metrics.tilePitch();
    for (int i = 0; i < strip.size(); ++i) {
        const double centre = start + i * pitch + metrics.appTileLength() / 2;
        if (strip[i] && centre < along)
            ++before;
    }
    // Only among the pinned tiles: the running ones that are not pinned come after them.
    int pinned = 0;
    for (DockApplicationTile* tile : strip) {
        if (tile && bar_.config_.appPaths.contains(tile->path()))
            ++pinned;
    }
    return std::min(before, pinned);
}

void BarDrops::setGap(std::optional<int> gap) {
    if (gap == gap_)
        return;
    gap_ = gap;
    bar_.relayout();
    bar_.retarget();
    bar_.update();
}

void BarDrops::enter(QDragEnterEvent* event) {
    // A drop that would do nothing is refused while dragging, not taken and then dropped.
    if (!isPinnableDrag(event->mimeData())) {
        // Files: taken by the items that take them, refused elsewhere, from the move that
        // always follows the enter on.
        const QList<QUrl> files = FileDrop::filesOf(event->mimeData());
        if (!files.isEmpty()) {
            files_.begin(files);
            event->accept();
            bar_.retarget(); // the hover highlight gives way to the drop's
            return;
        }
        event->ignore();
        refuse(event->position());
        return;
    }
    event->acceptProposedAction();
    setGap(gapAt(event->position()));
}

void BarDrops::move(QDragMoveEvent* event) {
    if (files_.active()) {
        moveFiles(event);
        return;
    }
    event->acceptProposedAction();
    setGap(gapAt(event->position()));
}

void BarDrops::moveFiles(QDragMoveEvent* event) {
    QWidget* item = itemAt(event->position());
    const DockApplicationTile* before = files_.lit();
    if (files_.moveOver(item)) {
        // Copied or opened, never moved away from the source (the Trash moves them itself).
        if (event->possibleActions() & Qt::CopyAction)
            event->setDropAction(Qt::CopyAction);
        event->accept(item->geometry());
    } else {
        // Refused for as long as the drag stays over this item.
        event->ignore(item ? item->geometry() : QRect());
    }
    if (files_.lit() != before)
        bar_.retarget();
}

void BarDrops::endFiles() {
    const bool wasActive = files_.active();
    files_.end();
    if (wasActive)
        bar_.retarget();
}

QWidget* BarDrops::itemAt(QPointF pos) const {
    QWidget* item = bar_.childAt(pos.toPoint());
    while (item && item->parentWidget() != &bar_)
        item = item->parentWidget();
    return item;
}

void BarDrops::leave() {
    endFiles();
    setGap(std::nullopt);
}

void BarDrops::drop(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (files_.active()) {
        if (files_.dropOn(itemAt(event->position()))) {
            if (event->possibleActions() & Qt::CopyAction)
                event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        bar_.retarget();
        return;
    }
    const std::optional<int> gap = gap_;
    setGap(std::nullopt);
    QString path;
    if (data->hasFormat(QLatin1String(tileMimeType())))
        path = QString::fromUtf8(data->data(QLatin1String(tileMimeType())));
    else if (gap && !data->urls().isEmpty() && data->urls().first().isLocalFile())
        path = data->urls().first().toLocalFile();
    if (!path.isEmpty()) {
        event->acceptProposedAction();
        if (path == draggedPath_)
            dragDropped_ = true;
        if (!gap && bar_.config_.appPaths.contains(path))
            return; // a pinned tile let go over the widgets keeps its place
        // Dropped on no gap (over the widgets, say): the end of the pinned list.
        const int index = gap.value_or(-1);
        // Pinning refreshes the panels; leave the drop handler first.
        DockAppModel& model = model_;
        const QString screen = bar_.screenID();
        QTimer::singleShot(0, &bar_, [&model, screen, path, index] {
            model.pinApplicationAt(screen, path, index);
        });
        return;
    }
    if (!isPinnableDrag(data)) {
        event->ignore();
        refuse(event->position());
        return;
    }
    if (dropURLs(data->urls(), data->hasText() ? data->text() : QString()))
        event->acceptProposedAction();
}

void BarDrops::dragTile(DockApplicationTile* tile) {
    const QString path = tile->path();
    auto* drag = new QDrag(&bar_);
    auto* data = new QMimeData;
    data->setData(QLatin1String(tileMimeType()), path.toUtf8());
    drag->setMimeData(data);
    const double e = bar_.fit_.metrics().effectiveIconSize();
    const QPixmap& art = tile->artworkAt(static_cast<int>(std::ceil(e * bar_.devicePixelRatioF())));
    if (!art.isNull()) {
        QPixmap shown = art;
        shown.setDevicePixelRatio(art.width() / e);
        drag->setPixmap(shown);
        drag->setHotSpot(QPoint(static_cast<int>(e / 2), static_cast<int>(e / 2)));
    }
    beginTileDrag(path);
    // Runs its own event loop; a refresh may replace this bar (and these drops) meanwhile.
    QPointer<DockBarView> self(&bar_);
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    if (self)
        endTileDrag(action != Qt::IgnoreAction);
}

void BarDrops::beginTileDrag(const QString& path) {
    draggedPath_ = path;
    dragDropped_ = false;
    bar_.relayout();
    bar_.retarget();
    bar_.update();
}

void BarDrops::endTileDrag(bool dropped) {
    const QString path = draggedPath_;
    const bool pinned = bar_.config_.appPaths.contains(path);
    const bool removed = !dropped && !dragDropped_ && pinned;
    draggedPath_.clear();
    dragDropped_ = false;
    gap_.reset();
    bar_.relayout();
    bar_.retarget();
    bar_.update();
    // Let go off every bar: a pinned tile leaves the bar.
    if (removed) {
        DockAppModel& model = model_;
        const QString screen = bar_.screenID();
        QTimer::singleShot(0, &bar_,
                           [&model, screen, path] { model.setPinned(screen, path, false); });
    }
}

bool BarDrops::dropURLs(const QList<QUrl>& urls, const QString& text) {
    QUrl url;
    if (!urls.isEmpty()) {
        url = urls.first();
    } else {
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return false;
        url = QUrl(trimmed, QUrl::StrictMode);
    }
    if (!url.isValid() || url.isEmpty())
        return false;
    // Pinning refreshes the panels; leave the drop handler first.
    DockAppModel& model = model_;
    QTimer::singleShot(0, &bar_, [&model, url] { model.pinApplication(url); });
    return true;
}

} // namespace ovelin
