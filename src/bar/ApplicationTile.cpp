#include "bar/ApplicationTile.h"

#include "bar/DockBarView.h"
#include "bar/TileMenu.h"
#include "bar/TileText.h"
#include "services/DockAppModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

namespace ovelin {

namespace {
// Holding the left button this long opens the menu, as on touch screens.
constexpr int kLongPressMs = 500;
} // namespace

DockApplicationTile::DockApplicationTile(DockAppModel& model, const QString& displayID,
                                         const QString& path, QWidget* parent)
    : QAbstractButton(parent), model_(model), displayID_(displayID), path_(path),
      installed_(model_.isApplicationInstalled(path_)) {
    setUp(installed_ ? model_.applicationName(path_)
                     : tr("%1 (not installed)").arg(model_.applicationName(path_)));
}

DockApplicationTile::DockApplicationTile(DockAppModel& model, const QString& displayID,
                                         const WindowGroup& group, QWidget* parent)
    : QAbstractButton(parent), model_(model), displayID_(displayID), groupKey_(group.key) {
    setUp(group.name);
}

void DockApplicationTile::setGroupName(const QString& name) {
    if (toolTip() == name)
        return;
    setToolTip(name);
    setSpokenState(running_, windows_, accessibleDescription());
}

void DockApplicationTile::setSpokenState(bool running, int windows, const QString& badge) {
    running_ = running;
    windows_ = windows;
    const QString name = tiletext::spoken::application(toolTip(), running, windows);
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != badge)
        setAccessibleDescription(badge);
}

QList<AppWindow> DockApplicationTile::windows() const {
    return isGroup() ? model_.groupWindows(groupKey_, displayID_)
                     : model_.applicationWindows(path_, displayID_);
}

void DockApplicationTile::setUp(const QString& name) {
    // Reached by the keyboard walk only: a click never takes the focus.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setToolTip(name);
    setAccessibleName(name);
    scale.snap(1);
    emphasis.snap(0);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isGroup()) {
            model_.activateGroup(groupKey_, displayID_);
            return;
        }
        // An application that is gone says so in its menu, which offers to remove it.
        if (!model_.isApplicationInstalled(path_) && windows().isEmpty()) {
            if (installed_) {
                installed_ = false;
                parentWidget()->update();
            }
            openMenu(QCursor::pos());
            return;
        }
        model_.launchOrActivate(path_, displayID_);
    });
    longPress_ = new QTimer(this);
    longPress_->setSingleShot(true);
    longPress_->setInterval(kLongPressMs);
    connect(longPress_, &QTimer::timeout, this, [this] {
        if (!isDown())
            return;
        longPressed_ = true;
        setDown(false); // the release is no click
        // At the pointer, as a right click's: where the window manager reparents the bar,
        // Qt's mapToGlobal() can stay at the frame's origin.
        openMenu(QCursor::pos());
    });
}

void DockApplicationTile::openMenu(const QPoint& globalPos) {
    // Owned by the bar: a menu action may replace this tile while the menu is still closing.
    auto* menu = new QMenu(parentWidget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (isGroup())
        TileMenu::fillGroup(*menu, model_, displayID_, groupKey_);
    else
        TileMenu::fillApplication(*menu, model_, displayID_, path_);
    menu->popup(globalPos);
}

void DockApplicationTile::openMenuAtTile() {
    // From the top-level's geometry as placed (see DockBarView::showName).
    const QWidget* top = window();
    openMenu(top->geometry().topLeft() + mapTo(top, rect().center()));
}

void DockApplicationTile::contextMenuEvent(QContextMenuEvent* event) {
    openMenu(event->globalPos());
    event->accept();
}

void DockApplicationTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        longPressed_ = false;
        longPress_->start();
        pressPos_ = event->position().toPoint();
    }
    QAbstractButton::mousePressEvent(event);
}

void DockApplicationTile::mouseMoveEvent(QMouseEvent* event) {
    if (!isGroup() && isDown() && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressPos_).manhattanLength() >=
            QApplication::startDragDistance()) {
        longPress_->stop();
        setDown(false); // a drag is no click
        if (auto* bar = qobject_cast<DockBarView*>(parentWidget()))
            bar->dragTile(this); // runs the drag; this tile may be gone afterwards
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void DockApplicationTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        if (!isGroup() && rect().contains(event->position().toPoint()))
            model_.openNewWindow(path_);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        longPress_->stop();
        if (longPressed_) {
            longPressed_ = false;
            event->accept();
            return;
        }
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void DockApplicationTile::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0 || windows().size() < 2) {
        event->ignore(); // the bar scrolls
        return;
    }
    // One window per notch; touchpads send many small steps that add up to one.
    wheelAngle_ += delta;
    while (std::abs(wheelAngle_) >= 120) {
        const int step = wheelAngle_ > 0 ? -1 : 1; // wheel down: the next window
        wheelAngle_ += step * 120;
        if (isGroup())
            model_.cycleGroupWindows(groupKey_, step, displayID_);
        else
            model_.cycleWindows(path_, step, displayID_);
    }
    event->accept();
}

void DockApplicationTile::showEvent(QShowEvent* event) {
    artworkTried_ = false; // a failed load is tried again when the tile appears again
    QAbstractButton::showEvent(event);
}

const QPixmap& DockApplicationTile::artwork() {
    if (artwork_.isNull() && !artworkTried_) {
        artworkTried_ = true;
        const QIcon icon = isGroup() ? model_.directory().groupIcon(groupKey_)
                                     : model_.directory().applicationIcon(path_);
        if (!icon.isNull()) {
            // The theme's nearest size, rendered (SVG) or scaled (bitmaps) once to the largest
            // size drawn; every smaller size comes from this one.
            const QSize side(artworkSize_, artworkSize_);
            QPixmap source = icon.pixmap(side, 1.0);
            if (!source.isNull() && source.size() != side)
                source = source.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            artwork_ = source;
        }
    }
    return artwork_;
}

void DockApplicationTile::setArtworkSize(int devicePixels) {
    devicePixels = std::max(1, devicePixels);
    if (devicePixels == artworkSize_)
        return;
    artworkSize_ = devicePixels;
    artwork_ = QPixmap();
    scaled_.clear();
    outlines_.clear();
    artworkTried_ = false;
}

const QPixmap& DockApplicationTile::artworkAt(int devicePixels) {
    const QPixmap& full = artwork();
    if (full.isNull() || devicePixels <= 0 || devicePixels == full.width())
        return full;
    auto it = scaled_.find(devicePixels);
    if (it == scaled_.end()) {
        // Sizes come from the spring's range; the bound only keeps a long run of changing
        // configurations from growing the cache without end.
        if (scaled_.size() >= 256)
            scaled_.clear();
        it = scaled_.insert(
            devicePixels,
            full.scaled(devicePixels, devicePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return *it;
}

QRegion DockApplicationTile::artworkOutlineAt(int devicePixels) {
    auto it = outlines_.find(devicePixels);
    if (it != outlines_.end())
        return *it;
    const QPixmap& art = artworkAt(devicePixels);
    if (art.isNull())
        return {};
    if (outlines_.size() >= 256)
        outlines_.clear();
    return *outlines_.insert(devicePixels,
                             art.hasAlphaChannel() ? QRegion(art.mask()) : QRegion(art.rect()));
}

} // namespace ovelin
