#pragma once

#include "bar/Animation.h"
#include "bar/ApplicationTile.h"
#include "bar/BarDrops.h"
#include "bar/BarLayout.h"
#include "bar/StripPainter.h"
#include "bar/TileRepaint.h"
#include "bar/WidgetTileView.h"
#include "bar/WindowOutline.h"
#include "model/BarFit.h"
#include "model/DockPreferences.h"
#include "platform/api/Workspace.h"
#include "services/LauncherBadges.h"

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

class QMimeData;

namespace ovelin {

class BarKeyboard;
class BarNotice;

class DockAppModel;
class LauncherBadges;
class NameLabel;
class ScrollCue;
class ShortcutButton;
class WidgetTileView;

// The whole content of one bar panel, for one display. Reads the model, calls its operations.
// Main thread only.
class DockBarView : public QWidget, private Animated {
    Q_OBJECT
public:
    // parts: what its widget tiles draw.
    DockBarView(const BarParts& parts, const QString& screenID, QWidget* parent = nullptr);
    // With the frame clock that steps the animations (tests pass one they drive).
    DockBarView(const BarParts& parts, const QString& screenID, std::unique_ptr<FrameClock> clock,
                QWidget* parent = nullptr);
    // The widget tiles' parts as the model holds them.
    DockBarView(DockAppModel& model, const QString& screenID, QWidget* parent = nullptr);
    DockBarView(DockAppModel& model, const QString& screenID, std::unique_ptr<FrameClock> clock,
                QWidget* parent = nullptr);
    ~DockBarView() override;

    QString screenID() const { return screenID_; }
    // The display's configuration, or the defaults when the model has none for it.
    DockDisplayPreferences config() const;
    // Content frames of every item; widget coordinates = content shifted by contentShift().
    const BarLayout& barLayout() const { return layout_; }
    // The icon size the bar is drawn with and whether it scrolls, for the length it has.
    const BarFit& barFit() const { return fit_; }
    QPointF contentShift() const;
    QStringList applicationPaths() const { return paths_; }
    // Pointer coordinate along the strip, absent when the pointer is not over it.
    std::optional<double> appCursor() const { return appCursor_; }
    // Current (animated) values of tile i.
    double tileScale(int i) const;
    double tileEmphasis(int i) const;
    DockApplicationTile* applicationTile(int i) const;
    QList<WidgetTileView*> widgetTiles() const { return widgetTiles_; }
    QList<ShortcutButton*> shortcuts() const { return shortcuts_; }
    // The marks at the start and the end; each shown while content is cut off there.
    QList<ScrollCue*> scrollCues() const { return {cueBack_, cueForward_}; }
    bool isAnimating() const { return animator_.isRunning(); }
    // Moves the pointer to pos (widget coordinates) or away from the bar, as mouse events do.
    void setPointer(std::optional<QPointF> pos);
    // The first dropped URL goes to the model; false when there is nothing to pin.
    bool dropURLs(const QList<QUrl>& urls, const QString& text = {}) {
        return drops_.dropURLs(urls, text);
    }
    // Where a dragged entry would be pinned: an index into this display's pinned list, shown as
    // a gap among the tiles. Absent while nothing pinnable is dragged over the strip.
    std::optional<int> dropGap() const { return drops_.gap(); }
    // Drags a tile off or along the bar: the tile leaves its place for the drag. A drag that
    // ends on no bar unpins it (a tile that was not pinned just comes back).
    void dragTile(DockApplicationTile* tile) { drops_.dragTile(tile); }
    void beginTileDrag(const QString& path) { drops_.beginTileDrag(path); }
    void endTileDrag(bool dropped) { drops_.endTileDrag(dropped); }
    // The MIME type of a tile dragged from a bar: its entry path, which nothing else reads.
    static const char* tileMimeType() { return BarDrops::tileMimeType(); }

    // The bar's accessible name: the display it is on.
    void setDisplayName(const QString& name);
    // The tiles, widgets and shortcuts in the order they are laid out; what a screen reader
    // walks.
    QList<QWidget*> spokenItems() const;

    // Walking the bar with the keyboard, once its window has the focus (the panel gives it).
    // Ends with Escape (giveBack: the focus should return to the window that had it) or when
    // the window loses the focus.
    void beginKeyboardNavigation();
    bool isNavigatingByKeyboard() const;
    // The item the keyboard is on; none outside a walk.
    QWidget* keyboardItem() const;
    // What the keyboard walks: spokenItems(), with a tile's own buttons in its place.
    QList<QWidget*> keyboardItems() const;

    // The launcher entries whose counts, progress and urgency the tiles show; may stay unset.
    void setBadges(const LauncherBadges* badges);

    QSize sizeHint() const override;
    // How opaque the icon of an application that is no longer installed is drawn.
    static constexpr double uninstalledOpacity = StripPainter::uninstalledOpacity;

    // A short message beside the bar, centred on the pointer when it is over the bar (else on
    // the bar's middle), or on `at` (widget coordinates along the bar).
    void showNotice(const QString& text, std::optional<QPointF> at = std::nullopt);
    // The message showing or last shown; none before the first.
    BarNotice* notice() const { return notice_; }

    // Room beyond the plate on the side away from the edge, where magnified icons rise: the
    // panel's window is that much thicker than the bar. The bar draws nothing else there.
    void setHeadroom(double headroom);
    double headroom() const { return headroom_; }
    // The bar itself, in widget coordinates: the whole widget but its headroom.
    QRectF barRect() const;
    // The name of the item under the pointer, shown beside the bar.
    const NameLabel* nameLabel() const { return name_; }

    // What the bar draws, in widget coordinates: its plate, or for a floating theme the grounds
    // of its items and its icons as they are drawn now. Outside it the bar is clear.
    QRegion visibleOutline();

Q_SIGNALS:
    // The outline may have changed (size, theme, scroll; icons moving on a floating bar).
    void outlineChanged();
    void keyboardNavigationEnded(bool giveBack);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class BarDrops; // lays out the strip around its gap and its dragged tile

    bool advance(double dt) override;
    void rebuild();       // from the model: tiles, widgets, look, layout
    void relayout();      // fit and layout from the configuration and the bar's length
    void placeChildren(); // child geometry from the layout and the scroll offset
    void placeScrollCues();
    void retarget(); // tile targets from appCursor
    double axisLength() const;
    double thickness() const;
    // Shows the name of a tile or shortcut beside the bar, across from it.
    void showName(QWidget* item);
    QRectF stripUpdateRect() const;
    // Where the tile in slot i draws its icon now: whole device pixels, in widget coordinates.
    QRect iconRect(int slot, const DockBarMetrics& m) const;
    // The same for a tile whose frame (shifted into place) the caller already has.
    QRect iconRect(int slot, const QRectF& frame, const DockBarMetrics& m) const;
    // Schedules the repaint of the tiles whose drawn icon (place, size, emphasis) changed since
    // the last call, and of nothing else: a frame that changes no pixel paints nothing.
    void updateMovedTiles();
    // Tells every application tile whether it runs, its windows and badge, for screen readers.
    void speakTiles();
    // Repaints the tiles of the application with this desktop file id, and nothing else.
    void updateBadge(const QString& desktopId);
    TileBadge badgeOf(const DockApplicationTile* tile) const;
    bool isUrgent(const DockApplicationTile* tile) const;
    // An urgent glow or a badge draws outside the icon's square.
    bool reachesBeyondIcon(const DockApplicationTile* tile) const;
    // The still part of the outline, from the layout and the running applications.
    WindowOutline::Still stillOutline() const;

    BarParts parts_;
    DockAppModel& model_;
    QString screenID_;
    Animator animator_;
    DockDisplayPreferences config_;
    QColor tint_ = Qt::white; // the config's tint, parsed once per change
    BarFit fit_;
    BarLayout layout_;
    QStringList paths_;
    QList<WindowGroup> groups_;
    QSet<QString> running_;
    QList<DockApplicationTile*> tiles_;
    // What the strip shows, slot by slot: the tiles without the dragged one, and nothing where
    // a drop gap is open. Layout items of kind app index this list.
    QList<DockApplicationTile*> slots_;
    BarDrops drops_;
    QList<WidgetTileView*> widgetTiles_;
    QList<ShortcutButton*> shortcuts_;
    ScrollCue* cueBack_ = nullptr;
    ScrollCue* cueForward_ = nullptr;
    std::optional<double> appCursor_;
    double scroll_ = 0;
    double headroom_ = 0;
    NameLabel* name_ = nullptr;
    bool reduceMotion_ = false;
    TileRepaint repaint_;
    StripPainter painter_;
    const LauncherBadges* badges_ = nullptr;
    BarNotice* notice_ = nullptr;
    BarKeyboard* keyboard_ = nullptr;
    WindowOutline outline_;
};

} // namespace ovelin
