/*
 * Runs one dock bar, turning the model's preferences and running applications into tiles that it
 * lays out, magnifies and paints. rebuild() compares the model's state with what is shown;
 * relayout() then fills slots_, fits the metrics and places the children. Pointer moves, the bar's
 * own or filtered from its children, become a position on the strip, from which retarget() sets
 * spring targets; advance() steps the springs and updateMovedTiles() repaints what moved. The bar
 * paints the application icons itself, under its child widgets. Layout frames are in content
 * coordinates, and contentShift() takes them to the bar's own.
 */
#include "bar/DockBarView.h"

#include "bar/BarAccessibility.h"
#include "bar/BarKeyboard.h"
#include "bar/BarNotice.h"
#include "bar/Buttons.h"
#include "bar/NameLabel.h"
#include "bar/ScrollCue.h"
#include "bar/Symbols.h"
#include "bar/ThemeRail.h"
#include "bar/TileMenu.h"
#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "bar/WidgetTileView.h"
#include "bar/WindowOutline.h"
#include "services/DockAppModel.h"
#include "services/LauncherBadges.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ovelin {

namespace {
// Both arrays run in the order of SystemShortcut, because the layout stores that enum's value as
// the item's index and shortcuts_ is looked up by it. Reordering one of the three alone would put
// a button in another's place.
const SystemLocation kShortcutLocations[] = {SystemLocation::home, SystemLocation::downloads,
                                             SystemLocation::trash};
const Symbol kShortcutSymbols[] = {Symbol::home, Symbol::downloads, Symbol::trash};
} // namespace

DockBarView::DockBarView(DockAppModel& model, const QString& screenID, QWidget* parent)
    : DockBarView(barParts(model), screenID, parent) {}

DockBarView::DockBarView(DockAppModel& model, const QString& screenID,
                         std::unique_ptr<FrameClock> clock, QWidget* parent)
    : DockBarView(barParts(model), screenID, std::move(clock), parent) {}

DockBarView::DockBarView(const BarParts& parts, const QString& screenID, QWidget* parent)
    : DockBarView(parts, screenID, std::make_unique<TimerFrameClock>(), parent) {}

// The other constructors all end here. The animator's callback holds the model by reference, so
// the model has to outlive the bar.
DockBarView::DockBarView(const BarParts& parts, const QString& screenID,
                         std::unique_ptr<FrameClock> clock, QWidget* parent)
    : QWidget(parent), parts_(parts), model_(parts.model), screenID_(screenID),
      animator_(std::move(clock), [&model = parts.model] { return model.reduceMotion(); }),
      drops_(*this, parts.model, parts.applications) {
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
    for (int i = 0; i < 3; ++i) {
        auto* button =
            new ShortcutButton(model_, animator_, kShortcutLocations[i], kShortcutSymbols[i], this);
        // Pointer events over a child go to the child, so the bar watches them through
        // eventFilter() to keep its own pointer position current.
        button->installEventFilter(this);
        shortcuts_ << button;
    }
    cueBack_ = new ScrollCue(ScrollCue::Direction::back, this);
    cueForward_ = new ScrollCue(ScrollCue::Direction::forward, this);
    cueBack_->hide();
    cueForward_->hide();
    name_ = new NameLabel(this);
    keyboard_ = new BarKeyboard(this, [this] { return keyboardItems(); });
    connect(keyboard_, &BarKeyboard::currentChanged, this, [this](QWidget* item) {
        // A sighted keyboard user sees the name, and the icon magnifies as under the pointer.
        if (qobject_cast<DockApplicationTile*>(item) || qobject_cast<ShortcutButton*>(item))
            showName(item);
        else
            name_->hideName();
        // Stepping on to a shortcut or widget passes no pointer, which lets the icon magnified by
        // the step before shrink back.
        if (qobject_cast<DockApplicationTile*>(item) && !model_.reduceMotion())
            setPointer(QRectF(item->geometry()).center());
        else
            setPointer(std::nullopt);
    });
    connect(keyboard_, &BarKeyboard::ended, this, [this](bool giveBack) {
        name_->hideName();
        setPointer(std::nullopt);
        Q_EMIT keyboardNavigationEnded(giveBack);
    });
    // These signals can share one slot because rebuild() works out for itself what changed, and
    // how much has to be redone.
    connect(&model_, &DockAppModel::preferencesChanged, this, &DockBarView::rebuild);
    connect(&model_, &DockAppModel::runningApplicationPathsChanged, this, &DockBarView::rebuild);
    connect(&model_, &DockAppModel::runningWindowGroupsChanged, this, &DockBarView::rebuild);
    // Only a bar that counts some windows cares where they are.
    connect(&model_, &DockAppModel::windowPlacesChanged, this, [this] {
        if (model_.windowFilter(screenID_).filters())
            rebuild();
    });
    // A glow comes or goes: only the strip repaints.
    connect(&model_, &DockAppModel::urgencyChanged, this, [this] {
        update(stripUpdateRect().toAlignedRect());
        speakTiles();
    });
    connect(&model_, &DockAppModel::applicationWindowsChanged, this, &DockBarView::speakTiles);
    connect(&model_, &DockAppModel::highContrastChanged, this, &DockBarView::rebuild);
    installBarAccessibility();
    // Comes last: it sets the look of the shortcuts, cues, name label and focus ring, which must
    // all exist by now.
    rebuild();
}

DockBarView::~DockBarView() {
    animator_.forget(this);
    // Children go first: their hover fades unregister from the animator they share.
    const QObjectList kids = children();
    // A child leaves children() as it is deleted, so the list deleted here is a copy. Left to the
    // base class, the children would be destroyed only after animator_ was gone.
    qDeleteAll(kids);
}

DockDisplayPreferences DockBarView::config() const {
    return model_.preferencesFor(screenID_);
}

// Compares the model's state with the copies kept from the last run and does only what differs.
// Starting an unpinned application adds a path and so a tile, with a full layout. Starting a
// pinned one leaves the paths alone, so as long as the groups and configuration are the same too,
// only the strip's indicators are repainted.
void DockBarView::rebuild() {
    // A failed save is told on the bar too (over its plate), until a save works again.
    const QString saveError = model_.saveError().value_or(QString());
    if (toolTip() != saveError)
        setToolTip(saveError);
    const DockDisplayPreferences config =
        model_.highContrast() ? highContrastLook(this->config()) : this->config();
    const QSet<QString> running = model_.runningApplicationPathsOn(screenID_);
    const QStringList paths = stripPaths(config, running);
    const QList<WindowGroup> groups = model_.runningWindowGroupsOn(screenID_);
    const bool pathsChanged = paths != paths_ || groups != groups_;
    // An empty layout counts as a change, so the first run goes through even if the configuration
    // equals the default one. Later layouts are never empty, as they hold the three shortcuts.
    const bool configChanged = !(config == config_) || layout_.items.isEmpty();
    const bool runningChanged = running != running_;
    running_ = running;
    if (!pathsChanged && !configChanged) {
        if (runningChanged) {
            update(stripUpdateRect().toAlignedRect()); // running indicators
            // Running indicators belong to the outline's still part, so a change of them makes the
            // kept one stale.
            outline_.invalidateStill();
            Q_EMIT outlineChanged();
            speakTiles();
        }
        return;
    }
    reduceMotion_ = model_.reduceMotion();

    if (pathsChanged) {
        // Tiles keep their identity (and artwork) by path, or by group key.
        QHash<QString, DockApplicationTile*> byPath;
        QHash<QString, DockApplicationTile*> byGroup;
        // Groups and applications are looked up apart, so a group key that happens to equal a path
        // cannot claim that application's tile.
        for (DockApplicationTile* t : tiles_)
            (t->isGroup() ? byGroup[t->groupKey()] : byPath[t->path()]) = t;
        QList<DockApplicationTile*> tiles;
        QSet<DockApplicationTile*> kept;
        for (const QString& path : paths) {
            DockApplicationTile* tile = byPath.value(path);
            if (!tile) {
                tile = new DockApplicationTile(model_, screenID_, path, this);
                tile->installEventFilter(this);
                // Qt leaves a child hidden when it is created after its parent was shown, so it is
                // shown explicitly.
                tile->show();
            }
            tiles << tile;
            kept.insert(tile);
        }
        // Windows without an entry follow the entries.
        for (const WindowGroup& group : groups) {
            DockApplicationTile* tile = byGroup.value(group.key);
            if (!tile) {
                tile = new DockApplicationTile(model_, screenID_, group, this);
                tile->installEventFilter(this);
                tile->show();
            }
            // The key alone finds the tile, so a group that changes its name under the same key
            // keeps its tile and gets the new name here.
            tile->setGroupName(group.name);
            tiles << tile;
            kept.insert(tile);
        }
        // slots_ may still point at the tiles deleted here until relayout() below fills it anew,
        // so nothing in between may read it.
        for (DockApplicationTile* t : tiles_) {
            if (!kept.contains(t))
                delete t;
        }
        tiles_ = tiles;
        paths_ = paths;
        groups_ = groups;
    }

    if (configChanged) {
        const bool vertical = config.position != DockPosition::bottom;
        QList<WidgetTileView*> widgetTiles;
        // A tile is taken out of old once it is matched. A widget listed twice therefore gets two
        // tiles, and what remains at the end is no longer configured and is deleted.
        QList<WidgetTileView*> old = widgetTiles_;
        for (DockWidget w : config.widgets) {
            WidgetTileView* tile = nullptr;
            for (WidgetTileView* t : old) {
                if (t->widget() == w) {
                    tile = t;
                    // Changes the list this loop is walking, so the loop has to be left at once.
                    old.removeOne(t);
                    break;
                }
            }
            if (!tile) {
                tile = createWidgetTile(w, parts_, animator_, this);
                tile->installEventFilter(this);
                tile->show();
            }
            tile->setLook(vertical, ovelin::palette(config.theme), widgetBorderColor(config));
            widgetTiles << tile;
        }
        qDeleteAll(old);
        // In the order of config.widgets, which the layout follows too: placeChildren() and
        // spokenItems() pair tiles with frames merely by counting.
        widgetTiles_ = widgetTiles;
        tint_ = tintColor(config);
        for (ShortcutButton* s : shortcuts_)
            s->setLook(tint_, isFloating(config));
        for (ScrollCue* cue : {cueBack_, cueForward_})
            cue->setLook(vertical, tint_);
        name_->setLook(config);
        keyboard_->ring()->setColor(tint_);
        // Stored before relayout(), which reads the position, the size and the fit's input from
        // config_ and not from the local copy.
        config_ = config;
    }

    // retarget() works on the slots and metrics that relayout() has just made, so the two cannot
    // be swapped.
    relayout();
    retarget();
    updateGeometry();
    update();
    speakTiles();
}

void DockBarView::setDisplayName(const QString& name) {
    //: The bar's name for screen readers, %1 the display's name
    setAccessibleName(tr("Dock on %1").arg(name));
}

void DockBarView::beginKeyboardNavigation() {
    keyboard_->begin();
}

bool DockBarView::isNavigatingByKeyboard() const {
    return keyboard_->isActive();
}

QWidget* DockBarView::keyboardItem() const {
    return keyboard_->isActive() ? keyboard_->current() : nullptr;
}

// A widget tile with actions is replaced by its buttons: one with three buttons makes three stops
// and is no stop itself. A tile without actions is visited as a whole.
QList<QWidget*> DockBarView::keyboardItems() const {
    QList<QWidget*> items;
    for (QWidget* item : spokenItems()) {
        auto* tile = qobject_cast<WidgetTileView*>(item);
        if (tile && !tile->actions().isEmpty()) {
            for (SymbolButton* button : tile->actions())
                items << button;
        } else {
            items << item;
        }
    }
    return items;
}

// Collects the items in the order they lie along the bar. Separators are left out, and so is the
// gap a drag opens, which is a null slot.
QList<QWidget*> DockBarView::spokenItems() const {
    QList<QWidget*> items;
    int widgetIndex = 0;
    for (const BarItem& item : layout_.items) {
        switch (item.kind) {
        case BarItem::Kind::app:
            if (DockApplicationTile* tile = slots_.value(item.index))
                items << tile;
            break;
        case BarItem::Kind::widget:
            if (WidgetTileView* tile = widgetTiles_.value(widgetIndex++))
                items << tile;
            break;
        case BarItem::Kind::shortcut:
            if (ShortcutButton* button = shortcuts_.value(item.index))
                items << button;
            break;
        case BarItem::Kind::separator:
            break;
        }
    }
    return items;
}

void DockBarView::speakTiles() {
    for (DockApplicationTile* tile : std::as_const(tiles_)) {
        // A group's tile stands for open windows, so it counts as running without a look at
        // running_, which holds application paths.
        const bool running = tile->isGroup() || running_.contains(tile->path());
        const auto windows = tile->isGroup()
                                 ? model_.groupWindows(tile->groupKey(), screenID_).size()
                             : running ? model_.applicationWindows(tile->path(), screenID_).size()
                                       : 0;
        const TileBadge badge = badgeOf(tile);
        // A count of zero is handed over as an empty string, not as the number 0. Urgency can come
        // from the launcher's badge or from the model; either is enough.
        tile->setSpokenState(
            running, int(windows),
            tiletext::spoken::badge(badge.count > 0 ? tiletext::badgeText(badge.count) : QString(),
                                    badge.progress, badge.urgent || isUrgent(tile)));
    }
}

double DockBarView::thickness() const {
    // Until the panel sizes the bar, it is as thick as the configuration says.
    if (!testAttribute(Qt::WA_Resized))
        return config_.barSize;
    return config_.position != DockPosition::bottom ? barRect().width() : barRect().height();
}

// Takes the headroom off the side that faces the middle of the screen. A bottom bar's window 100
// high with a headroom of 30 leaves a bar from y = 30 that is 70 high.
QRectF DockBarView::barRect() const {
    const QRectF all(rect());
    switch (config_.position) {
    case DockPosition::bottom:
        return all.adjusted(0, headroom_, 0, 0);
    case DockPosition::left:
        return all.adjusted(0, 0, -headroom_, 0);
    case DockPosition::right:
        return all.adjusted(headroom_, 0, 0, 0);
    }
    return all;
}

void DockBarView::setHeadroom(double headroom) {
    if (headroom == headroom_)
        return;
    headroom_ = headroom;
    relayout();
    retarget();
    updateGeometry();
    update();
}

// Before the first resize the answer is the content's own length, so nothing overflows and the
// content is not shifted along the bar.
double DockBarView::axisLength() const {
    if (!testAttribute(Qt::WA_Resized))
        return layout_.contentLength;
    return layout_.vertical ? height() : width();
}

QPointF DockBarView::contentShift() const {
    const double room = axisLength();
    // Content that fits is centred, and longer content follows the scroll position. 400 pixels in
    // a bar of 500 start at 50; 700 pixels scrolled by 120 start at -120.
    const double shift =
        room >= layout_.contentLength ? (room - layout_.contentLength) / 2 : -scroll_;
    // Across the bar the content starts where the headroom ends.
    const QPointF bar = barRect().topLeft();
    return layout_.vertical ? QPointF(bar.x(), shift) : QPointF(shift, bar.y());
}

void DockBarView::placeChildren() {
    // The plate's picture is painted for one shift of the content, so it is dropped whenever the
    // content may have moved.
    painter_.invalidatePlate();
    const QPointF shift = contentShift();
    int widgetIndex = 0;
    for (const BarItem& item : layout_.items) {
        // Grows outward to whole pixels, so a shortcut from 10.4 to 43.4 gets 10 to 44 and its
        // 33-pixel plate is not cut. Application and widget tiles are rounded to the nearest pixel
        // instead.
        const QRect frame = item.frame.translated(shift).toAlignedRect();
        switch (item.kind) {
        case BarItem::Kind::app:
            if (DockApplicationTile* tile = slots_.value(item.index))
                tile->setGeometry(item.frame.translated(shift).toRect());
            break;
        case BarItem::Kind::widget:
            // Indexes without a range check, so widgetTiles_ and layout_ must come from the same
            // configuration.
            widgetTiles_[widgetIndex++]->setGeometry(item.frame.translated(shift).toRect());
            break;
        case BarItem::Kind::shortcut:
            shortcuts_[item.index]->setGeometry(frame);
            break;
        case BarItem::Kind::separator:
            break;
        }
    }
    placeScrollCues();
    // The focus ring and the name label are placed from their item's geometry, so they can follow
    // only after the loop has moved the items.
    if (QWidget* item = keyboardItem())
        keyboard_->ring()->follow(item);
    if (QWidget* named = name_->item())
        showName(named);
    outline_.invalidateStill();
    Q_EMIT outlineChanged();
}

void DockBarView::placeScrollCues() {
    // The cues show on which side content is cut off. With 700 pixels in a bar of 500 the overflow
    // is 200: at scroll 0 only the forward cue shows, at 200 only the back one, and in between
    // both do.
    const double overflow =
        testAttribute(Qt::WA_Resized) ? layout_.contentLength - axisLength() : 0;
    // Half a pixel of slack: a fractional length is no cut.
    const bool back = overflow > 0.5 && scroll_ > 0.5;
    const bool forward = overflow > 0.5 && scroll_ < overflow - 0.5;
    const int o = static_cast<int>(DockBarMetrics::outerPadding);
    const int d = ScrollCue::depth;
    const QRect bar = barRect().toRect();
    if (layout_.vertical) {
        cueBack_->setGeometry(bar.x() + o, o, bar.width() - 2 * o, d);
        cueForward_->setGeometry(bar.x() + o, height() - o - d, bar.width() - 2 * o, d);
    } else {
        cueBack_->setGeometry(o, bar.y() + o, d, bar.height() - 2 * o);
        cueForward_->setGeometry(width() - o - d, bar.y() + o, d, bar.height() - 2 * o);
    }
    for (auto [cue, shown] : {std::pair{cueBack_, back}, std::pair{cueForward_, forward}}) {
        // Tiles made after the cues lie above them in Qt's stacking order, so a cue is raised each
        // time it is to be seen.
        if (shown)
            cue->raise();
        cue->setVisible(shown);
    }
}

// Works in a fixed order: the number of slots decides the fit, the fit's metrics decide the
// layout, and the layout's length limits the scroll position, which has to be right before the
// children are placed.
void DockBarView::relayout() {
    slots_.clear();
    const QString& draggedPath = drops_.draggedPath();
    for (DockApplicationTile* tile : tiles_) {
        // Without the first test, a tile with an empty path would be hidden while nothing is being
        // dragged.
        const bool dragged = !draggedPath.isEmpty() && tile->path() == draggedPath;
        tile->setVisible(!dragged);
        if (!dragged)
            slots_ << tile;
    }
    // The gap is a null slot that takes up room like a tile. With one of five tiles dragged, four
    // slots and the gap make five, so the strip keeps its length. A gap past the end is put at the
    // end. Users of slots_ must expect the null.
    if (const std::optional<int> gap = drops_.gap())
        slots_.insert(std::clamp<qsizetype>(*gap, 0, slots_.size()), nullptr);
    const int apps = static_cast<int>(slots_.size());
    // Until the panel sizes the bar, it is as long as its content wants.
    const bool vertical = config_.position != DockPosition::bottom;
    const double extent = !testAttribute(Qt::WA_Resized) ? std::numeric_limits<double>::infinity()
                          : vertical                     ? height()
                                                         : width();
    fit_ = fitBar(config_, apps, extent);
    layout_ = layoutBar(fit_.metrics(), apps, thickness());
    const DockBarMetrics metrics = fit_.metrics();
    // Artwork is asked for in device pixels at the largest magnification, so an icon is never
    // enlarged from a smaller picture. A size of 48 with a scale of 1.5 on a display of ratio 2
    // gives 144.
    const int largest = static_cast<int>(
        std::ceil(metrics.effectiveIconSize() * metrics.largestScale() * devicePixelRatioF()));
    for (DockApplicationTile* tile : std::as_const(tiles_))
        tile->setArtworkSize(largest);
    // A bar that grew, or lost items, may be scrolled too far: 700 pixels of content scrolled by
    // 200 in a bar of 500 come back to 100 once the bar is 600 long.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, layout_.contentLength - axisLength()));
    placeChildren();
    // Everything may have moved: the next frame starts from a whole repaint.
    repaint_.reset();
    update();
}

void DockBarView::resizeEvent(QResizeEvent*) {
    relayout();
    retarget();
}

QSize DockBarView::sizeHint() const {
    const int length = static_cast<int>(std::ceil(layout_.contentLength));
    const int thickness = static_cast<int>(std::ceil(config_.barSize + headroom_));
    return layout_.vertical ? QSize(thickness, length) : QSize(length, thickness);
}

double DockBarView::tileScale(int i) const {
    return tiles_.value(i) ? tiles_[i]->scale.value : 1;
}

double DockBarView::tileEmphasis(int i) const {
    return tiles_.value(i) ? tiles_[i]->emphasis.value : 0;
}

DockApplicationTile* DockBarView::applicationTile(int i) const {
    return tiles_.value(i);
}

// Turns a position in the bar into a distance along the application strip, or into none when it
// lies outside the strip, which lets the icons go back to rest. With no applications the strip is
// empty and there is never a cursor.
void DockBarView::setPointer(std::optional<QPointF> pos) {
    std::optional<double> cursor;
    if (pos && !layout_.strip.isEmpty()) {
        const QPointF content = *pos - contentShift();
        if (layout_.strip.contains(content))
            cursor = layout_.vertical ? content.y() - layout_.strip.top()
                                      : content.x() - layout_.strip.left();
    }
    // Movement straight across the bar leaves the distance along it the same, so it ends here
    // without new targets.
    if (cursor == appCursor_)
        return;
    // The setting is read as the pointer enters the strip, not at every move, so one pass over the
    // icons keeps to one way of moving.
    if (cursor && !appCursor_)
        reduceMotion_ = model_.reduceMotion();
    appCursor_ = cursor;
    retarget();
}

// Gives every tile in a slot its new scale and emphasis for the current cursor. The index counts
// the gap of a drag too, so distances match what is on screen.
void DockBarView::retarget() {
    const DockBarMetrics metrics = fit_.metrics();
    bool moving = false;
    for (int i = 0; i < slots_.size(); ++i) {
        DockApplicationTile* tile = slots_[i];
        if (!tile)
            continue;
        std::optional<double> d;
        if (appCursor_)
            d = metrics.distance(*appCursor_, i);
        const double scale = metrics.magnification(d, reduceMotion_);
        // While files are dragged only the tile that takes them is lit, as a hovered one is.
        const double emphasis = drops_.filesActive() ? (tile == drops_.litTile() ? 1.0 : 0.0)
                                                     : DockBarMetrics::emphasis(d);
        // With reduced motion the values jump to their targets, and moving stays false, so no
        // animation is started.
        if (reduceMotion_) {
            tile->scale.snap(scale);
            tile->emphasis.snap(emphasis);
        } else {
            tile->scale.target = scale;
            tile->emphasis.target = emphasis;
            moving = moving || !tile->scale.isSettled() || !tile->emphasis.isSettled();
        }
    }
    // If something has yet to move, the animation takes over and advance() does the repainting.
    // Otherwise no frame is to follow, so values that were snapped above must be repainted now.
    if (moving)
        animator_.wake(this);
    else
        updateMovedTiles();
}

// Steps tiles_ rather than slots_, so a tile hidden by a drag moves on as well. The result tells
// whether the bar needs another frame.
bool DockBarView::advance(double dt) {
    // The easing ends once no icon is more than a quarter of a device pixel from its target,
    // nor moves faster than a quarter pixel a frame (and no hover plate is a quarter of a step
    // from its own): the frames after that would draw the same picture.
    const double side = fit_.metrics().effectiveIconSize() * devicePixelRatioF();
    // The unit turns a spring's value into visible steps. For an icon of 96 device pixels, a scale
    // 0.002 off its target is 0.19 pixels and counts as near, while 0.003 is 0.29 and does not.
    // The velocity is per second, so dividing by 60 gives one frame's movement.
    const auto near = [](const Spring& s, double unit) {
        return std::abs(s.value - s.target) * unit < 0.25 &&
               std::abs(s.velocity) * unit / 60 < 0.25;
    };
    bool moving = false;
    for (DockApplicationTile* tile : tiles_) {
        tile->scale.step(dt);
        tile->emphasis.step(dt);
        moving = moving || !near(tile->scale, side) ||
                 !near(tile->emphasis, StripPainter::emphasisSteps(config_));
    }
    // Tiles are snapped together, once all are near. This comes before the repaint, so the last
    // picture shows the exact targets.
    if (!moving) {
        for (DockApplicationTile* tile : tiles_) {
            tile->scale.snap(tile->scale.target);
            tile->emphasis.snap(tile->emphasis.target);
        }
    }
    updateMovedTiles();
    return moving;
}

// Searches the layout for the slot's frame, for callers that have only the index. Loops over the
// layout pass the frame they already hold to the other overload and save a search for each tile.
QRect DockBarView::iconRect(int slot, const DockBarMetrics& m) const {
    QRectF frame;
    for (const BarItem& item : layout_.items) {
        if (item.kind == BarItem::Kind::app && item.index == slot) {
            frame = item.frame.translated(contentShift());
            break;
        }
    }
    return iconRect(slot, frame, m);
}

QRect DockBarView::iconRect(int slot, const QRectF& frame, const DockBarMetrics& m) const {
    // The null slot of a drag's gap has no spring and counts as an icon at rest. The index itself
    // must be valid.
    const double scale = slots_[slot] ? slots_[slot]->scale.value : 1;
    return tileIconRect(frame, scale, m, devicePixelRatioF());
}

void DockBarView::updateMovedTiles() {
    const DockBarMetrics m = fit_.metrics();
    const QPointF shift = contentShift();
    repaint_.setDevicePixelRatio(devicePixelRatioF());
    for (const BarItem& item : layout_.items) {
        const DockApplicationTile* tile =
            item.kind == BarItem::Kind::app ? slots_.value(item.index) : nullptr;
        if (!tile)
            continue;
        // Notes where each icon now is and which emphasis step it shows. Steps are compared
        // instead of raw values, so a change too small to alter the picture need not cause a
        // repaint.
        repaint_.note(tile, iconRect(item.index, item.frame.translated(shift), m),
                      StripPainter::emphasisStep(config_, tile->emphasis.value),
                      [this, tile] { return reachesBeyondIcon(tile); });
    }
    const QRect dirty = repaint_.takeDirty();
    if (!dirty.isEmpty()) {
        // One rectangle: a clip of many small ones turns every blit of the frame (the plate, the
        // backing store's clear) into span blending, which Qt's raster engine hands to its
        // thread pool once a fill has more than about a hundred spans.
        update(dirty);
        // Icons are part of the outline (a magnified one reaches past the plate).
        Q_EMIT outlineChanged();
    }
}

void DockBarView::setBadges(const LauncherBadges* badges) {
    // The old source is let go first, or its changes would go on repainting this bar. Null is
    // allowed and leaves the tiles without badges.
    if (badges_)
        disconnect(badges_, nullptr, this, nullptr);
    badges_ = badges;
    if (badges_)
        connect(badges_, &LauncherBadges::changed, this, &DockBarView::updateBadge);
    update(stripUpdateRect().toAlignedRect());
}

void DockBarView::updateBadge(const QString& desktopId) {
    const DockBarMetrics m = fit_.metrics();
    QRegion dirty;
    for (int i = 0; i < slots_.size(); ++i) {
        const DockApplicationTile* tile = slots_[i];
        // Goes on after a match, since several entries can lead to the same desktop id, and each
        // of them shows the badge.
        if (!tile || tile->isGroup() || LauncherBadges::desktopIdOf(tile->path()) != desktopId)
            continue;
        // Passes true without asking reachesBeyondIcon(), which would already answer for the new
        // state: a badge just taken away must also be wiped from the room it covered around the
        // icon.
        dirty += TileRepaint::area(iconRect(i, m), true, devicePixelRatioF());
    }
    if (!dirty.isEmpty()) {
        update(dirty);
        speakTiles();
    }
}

// Collects the parts of the outline that stay put while icons are magnified. The result is kept by
// outline_, so whatever changes the indicators, the frames or the scroll position has to call
// invalidateStill().
WindowOutline::Still DockBarView::stillOutline() const {
    WindowOutline::Still still;
    still.floating = isFloating(config_);
    const double o = DockBarMetrics::outerPadding;
    still.plate = barRect().adjusted(o, o, -o, -o);
    still.corner = ovelin::palette(config_.theme).corner;
    // The items of a bar that is not floating rest on its plate, so the plate is enough. Floating
    // items are listed one by one.
    if (!still.floating)
        return still;
    const QPointF shift = contentShift();
    const QRectF bounds(rect());
    const double e = fit_.metrics().effectiveIconSize();
    for (const BarItem& item : layout_.items) {
        const QRectF frame = item.frame.translated(shift);
        if (!frame.intersects(bounds))
            continue; // scrolled out
        if (item.kind == BarItem::Kind::app) {
            const DockApplicationTile* tile = slots_.value(item.index);
            if (tile && (tile->isGroup() || running_.contains(tile->path())))
                still.indicators << BarLayout::indicatorFrame(frame, e);
        } else if (item.kind == BarItem::Kind::widget) {
            still.widgets << frame;
        } else if (item.kind == BarItem::Kind::shortcut) {
            // plateRect() is in the button's own coordinates, and the button already sits at its
            // shifted place, so only its position is added here.
            if (ShortcutButton* s = shortcuts_.value(item.index))
                still.shortcutPlates << s->plateRect().translated(s->pos());
        }
    }
    return still;
}

// Joins the still part with the icons at their present scale. The still part goes in as a
// function, so that it need be worked out only when the kept one was invalidated.
QRegion DockBarView::visibleOutline() {
    const QPointF shift = contentShift();
    const DockBarMetrics metrics = fit_.metrics();
    QList<WindowOutline::Icon> icons;
    for (const BarItem& item : layout_.items) {
        DockApplicationTile* tile =
            item.kind == BarItem::Kind::app ? slots_.value(item.index) : nullptr;
        if (tile)
            icons.append({tile, iconRect(item.index, item.frame.translated(shift), metrics)});
    }
    return outline_.region([this] { return stillOutline(); }, icons, devicePixelRatioF(), rect());
}

QRectF DockBarView::stripUpdateRect() const {
    // The empty rectangle is harmless to callers, as update() ignores it.
    if (layout_.strip.isEmpty())
        return {};
    // Magnified icons reach half the icon canvas beyond each tile's centre.
    const double room = fit_.metrics().magnificationRoom();
    return layout_.strip.translated(contentShift()).adjusted(-room / 2, -room, room / 2, room);
}

void DockBarView::mouseMoveEvent(QMouseEvent* event) {
    setPointer(event->position());
}

// Reached when the pointer leaves the bar altogether; moving on to one of its children sends the
// bar no leave event.
void DockBarView::leaveEvent(QEvent*) {
    setPointer(std::nullopt);
    name_->hideName();
}

void DockBarView::hideEvent(QHideEvent*) {
    name_->hideName();
}

void DockBarView::showName(QWidget* item) {
    // Across from the item, beyond the whole window: clear of the largest magnified icon. From
    // the top-level's geometry as placed, not mapToGlobal(): where the window manager reparents
    // the window, Qt's own idea of its position can stay at the frame's origin.
    const QWidget* top = this->window();
    const QPoint origin = top->geometry().topLeft() + mapTo(top, QPoint(0, 0));
    const QRect window(origin, size());
    const QRect at(origin + item->mapTo(this, QPoint(0, 0)), item->size());
    // Takes the item's extent along the bar and the window's across it. A tile at x = 300, 56
    // wide, in a bottom window at y = 980 that is 100 high gives the anchor (300, 980, 56, 100).
    const QRect anchor = layout_.vertical ? QRect(window.x(), at.y(), window.width(), at.height())
                                          : QRect(at.x(), window.y(), at.width(), window.height());
    name_->showName(item, item->toolTip(), anchor, config_.position);
}

bool DockBarView::eventFilter(QObject* watched, QEvent* event) {
    auto* child = qobject_cast<QWidget*>(watched);
    // Positions are mapped to this bar and names are shown for its own items, so objects that are
    // not its direct children are passed on.
    if (!child || child->parentWidget() != this)
        return QWidget::eventFilter(watched, event);
    // Tiles and shortcuts say their names beside the bar, not in a tooltip over the icon.
    const bool named =
        qobject_cast<DockApplicationTile*>(child) || qobject_cast<ShortcutButton*>(child);
    switch (event->type()) {
    case QEvent::MouseMove:
        // Mapped to the bar's coordinates, so that it means the same as in mouseMoveEvent().
        // Without it the magnification would stand still over a tile.
        setPointer(child->mapTo(this, static_cast<QMouseEvent*>(event)->position()));
        break;
    case QEvent::Enter:
        setPointer(child->mapTo(this, static_cast<QEnterEvent*>(event)->position()));
        if (named && !child->toolTip().isEmpty())
            showName(child);
        break;
    case QEvent::Leave:
        // The label may by now belong to another item, such as the one the keyboard is on, and
        // then it has to stay.
        if (name_->item() == child)
            name_->hideName();
        break;
    case QEvent::ToolTip:
        // Returning true keeps the event from the tile, so no tooltip opens. Widget tiles are not
        // named beside the bar and keep theirs.
        if (named)
            return true;
        break;
    case QEvent::ContextMenu:
        // A menu opened from the keyboard appears where the name is.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            name_->hideName();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DockBarView::wheelEvent(QWheelEvent* event) {
    const double overflow = layout_.contentLength - axisLength();
    if (overflow <= 0) {
        // Nothing to scroll, so the event is left for the parent to take.
        event->ignore();
        return;
    }
    // Touchpads that report pixels are followed exactly. An ordinary wheel reports 120 for a
    // notch, which makes 30 pixels.
    const QPoint delta =
        event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    // A bar at the bottom takes sideways movement first and falls back to the vertical one, so a
    // plain wheel scrolls it too.
    const int step = layout_.vertical ? delta.y() : (delta.x() != 0 ? delta.x() : delta.y());
    scroll_ = std::clamp(scroll_ - step, 0.0, overflow);
    placeChildren();
    // The content has moved under a pointer that stood still, so another icon may now be the one
    // to magnify.
    setPointer(event->position());
    update();
}

void DockBarView::showNotice(const QString& text, std::optional<QPointF> at) {
    // From the top-level's geometry as placed, as the name label is (see showName).
    const QWidget* top = window();
    const QPoint origin = top->geometry().topLeft() + mapTo(top, QPoint(0, 0));
    // With no place given, the message centres on the pointer if that is over the bar, and on the
    // middle of the bar if not.
    if (!at) {
        const QPointF pointer = QCursor::pos() - origin;
        at = rect().contains(pointer.toPoint()) ? pointer : QPointF(rect().center());
    }
    // Made at the first message and used again for later ones.
    if (!notice_)
        notice_ = new BarNotice(this);
    name_->hideName(); // both sit beside the bar; the message matters more
    const QPoint global = origin + at->toPoint();
    // Beyond the whole window, headroom included: clear of magnified icons and their names.
    notice_->showBeside(text, QRect(origin, size()), config_.position,
                        layout_.vertical ? global.y() : global.x());
}

// The drag's state is kept in drops_. relayout() reads the dragged path and the gap from it, and
// retarget() the tile to light.
void DockBarView::dragEnterEvent(QDragEnterEvent* event) {
    drops_.enter(event);
}

void DockBarView::dragMoveEvent(QDragMoveEvent* event) {
    drops_.move(event);
}

void DockBarView::dragLeaveEvent(QDragLeaveEvent*) {
    drops_.leave();
}

void DockBarView::dropEvent(QDropEvent* event) {
    drops_.drop(event);
}

// Badges are looked up by an application's path, so a group's tile gets an empty one, as does
// every tile while there is no source.
TileBadge DockBarView::badgeOf(const DockApplicationTile* tile) const {
    return badges_ && !tile->isGroup() ? badges_->badgeFor(tile->path()) : TileBadge{};
}

bool DockBarView::isUrgent(const DockApplicationTile* tile) const {
    return tile->isGroup() ? model_.urgentWindowGroups().contains(tile->groupKey())
                           : model_.urgentApplicationPaths().contains(tile->path());
}

// Every mark drawn outside the icon has to be counted here. For one left out, updateMovedTiles()
// would repaint too small an area and leave traces of it around a moving icon.
bool DockBarView::reachesBeyondIcon(const DockApplicationTile* tile) const {
    const TileBadge badge = badgeOf(tile);
    return badge.urgent || badge.count > 0 || badge.progress || isUrgent(tile);
}

void DockBarView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPointF shift = contentShift();
    const double dpr = devicePixelRatioF();
    // Drawn first, as the icons go on top of it. The picture is kept between paints, so a frame of
    // the animation does not draw the plate anew.
    p.drawPixmap(QPointF(0, 0), painter_.plate(size(), dpr, barRect(), config_, layout_, shift));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF dirty = QRectF(event->rect());
    const DockBarMetrics metrics = fit_.metrics();
    // Half the icon canvas is added around the whole tile, not around its centre. That is more
    // than an icon needs, so the test may paint a tile for nothing but does not miss one.
    const double reach = metrics.magnificationRoom() / 2;
    for (const BarItem& item : layout_.items) {
        DockApplicationTile* tile =
            item.kind == BarItem::Kind::app ? slots_.value(item.index) : nullptr;
        if (!tile)
            continue;
        const QRectF frame = item.frame.translated(shift);
        // A child's repaint (a hover fade, the timer's second) repaints the bar below it:
        // skip tiles whose icon canvas cannot reach the dirty area.
        if (!frame.adjusted(-reach, -reach, reach, reach).intersects(dirty))
            continue;
        const TileBadge badge = badgeOf(tile);
        // Holds a pointer to the local badge, so the marks must not be kept beyond this round of
        // the loop.
        const TileMarks marks{tile->isGroup() || running_.contains(tile->path()),
                              badge.urgent || isUrgent(tile), &badge,
                              layoutDirection() == Qt::RightToLeft};
        // Tiles are painted in layout order, so where magnified neighbours overlap, the later one
        // lies on top.
        painter_.paintApplication(p, *tile, frame, iconRect(item.index, frame, metrics), marks,
                                  config_, metrics, tint_, dpr);
    }
}

} // namespace ovelin
