#pragma once

#include "bar/Animation.h"
#include "platform/api/Workspace.h"

#include <QAbstractButton>
#include <QHash>
#include <QPixmap>
#include <QRegion>
#include <QString>

class QTimer;

namespace ovelin {

class DockAppModel;

// The click target of one application tile: exactly the unmagnified tile, so a magnified
// icon's overflow takes no clicks. It paints nothing; the bar draws the icons so they are never
// clipped by a tile's bounds. Holds the tile's artwork (loaded once) and its animated values.
class DockApplicationTile : public QAbstractButton {
    Q_OBJECT
public:
    DockApplicationTile(DockAppModel& model, const QString& displayID, const QString& path,
                        QWidget* parent);
    // A tile of windows without a desktop entry: no path, never pinned, nothing to launch.
    DockApplicationTile(DockAppModel& model, const QString& displayID, const WindowGroup& group,
                        QWidget* parent);
    QString path() const { return path_; }
    QString groupKey() const { return groupKey_; }
    bool isGroup() const { return !groupKey_.isEmpty(); }
    // False for a pinned application whose entry is gone (as found when the tile was made or
    // last clicked); the bar draws it faded.
    bool isInstalled() const { return installed_; }
    void setGroupName(const QString& name);
    // Fills and opens the tile's menu at a global position (right click, long press).
    void openMenu(const QPoint& globalPos);
    // Opens the menu at the tile itself, for the keyboard and screen readers.
    void openMenuAtTile();
    // What a screen reader says besides the name: whether the application runs, its number of
    // windows, and its badge (the description). Announced when it changes.
    void setSpokenState(bool running, int windows, const QString& badge);
    // The artwork at the largest size it is drawn at (setArtworkSize), loaded from the
    // workspace on first use; null when that failed (the next use tries again).
    const QPixmap& artwork();
    // The largest size, in device pixels, the icon is drawn at; a new size loads it again.
    void setArtworkSize(int devicePixels);
    // The artwork scaled to a square of devicePixels, made once per size: a sweep draws each
    // icon at a few dozen whole-pixel sizes, again and again.
    const QPixmap& artworkAt(int devicePixels);
    // The pixels of artworkAt(devicePixels) at least half opaque, made once per size: where
    // windows cannot be translucent the bar is cut to them on every animation step.
    QRegion artworkOutlineAt(int devicePixels);

    Spring scale;
    Spring emphasis;

protected:
    void paintEvent(QPaintEvent*) override {}
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Middle click opens a new instance; a long left press opens the menu instead of clicking.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Dragging past the system's threshold hands the tile to the bar's drag.
    void mouseMoveEvent(QMouseEvent* event) override;
    // Cycles through the application's windows when it has several; else the bar scrolls.
    void wheelEvent(QWheelEvent* event) override;

private:
    void setUp(const QString& name);
    QList<AppWindow> windows() const;

    DockAppModel& model_;
    QString displayID_;
    QString path_;
    QString groupKey_;
    QTimer* longPress_ = nullptr;
    bool longPressed_ = false;
    QPoint pressPos_;
    int wheelAngle_ = 0;
    QPixmap artwork_;
    QHash<int, QPixmap> scaled_;
    QHash<int, QRegion> outlines_;
    int artworkSize_ = 256;
    bool artworkTried_ = false;
    bool installed_ = true;
    bool running_ = false;
    int windows_ = 0;
};

} // namespace ovelin
