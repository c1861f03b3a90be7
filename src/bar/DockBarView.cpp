#include "bar/DockBarView.h"

#include "bar/BarAccessibility.h"
#include "bar/BarKeyboard.h"
#include "bar/BarNotice.h"
#include "bar/Buttons.h"
#include "bar/FileDrop.h"
#include "bar/NameLabel.h"
#include "bar/ScrollCue.h"
#include "bar/Symbols.h"
#include "bar/ThemeRail.h"
#include "bar/TileBadgePainting.h"
#include "bar/TileMenu.h"
#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "bar/WidgetTileView.h"
#include "bar/WindowOutline.h"
#include "services/DockAppModel.h"
#include "services/LauncherBadges.h"
#include "services/PinnablePath.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QRegion>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ovelin {

namespace {
// The glow behind the icon of an application whose window demands attention.
const QColor kUrgentGlow(255, 140, 40);
// The plate under the icon nearest the pointer, drawn at its emphasis.
const QColor kEmphasisPlate = QColor::fromRgbF(0.08f, 0.1f, 0.14f);
} // namespace

namespace {
const SystemLocation kShortcutLocations[] = {SystemLocation::home, SystemLocation::downloads,
                                             SystemLocation::trash};
const Symbol kShortcutSymbols[] = {Symbol::home, Symbol::downloads, Symbol::trash};
} // namespace

DockBarView::DockBarView(DockAppModel& model, const QString& screenID, QWidget* parent)
    : DockBarView(model, screenID, std::make_unique<TimerFrameClock>(), parent) {}

DockBarView::DockBarView(DockAppModel& model, const QString& screenID,
                         std::unique_ptr<FrameClock> clock, QWidget* parent)
    : QWidget(parent), model_(model), screenID_(screenID),
      animator_(std::move(clock), [&model] { return model.reduceMotion(); }), fileDrop_(model) {
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
    for (int i = 0; i < 3; ++i) {
        auto* button =
            new ShortcutButton(model_, animator_, kShortcutLocations[i], kShortcutSymbols[i], this);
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
    connect(&model_, &DockAppModel::preferencesChanged, this, &DockBarView::rebuild);
    connect(&model_, &DockAppModel::runningApplicationPathsChanged, this, &DockBarView::rebuild);
    connect(&model_, &DockAppModel::runningWindowGroupsChanged, this, &DockBarView::rebuild);
    // A glow comes or goes: only the strip repaints.
    connect(&model_, &DockAppModel::urgencyChanged, this, [this] {
        update(stripUpdateRect().toAlignedRect());
        speakTiles();
    });
    connect(&model_, &DockAppModel::applicationWindowsChanged, this, &DockBarView::speakTiles);
    connect(&model_, &DockAppModel::highContrastChanged, this, &DockBarView::rebuild);
    installBarAccessibility();
    rebuild();
}

DockBarView::~DockBarView() {
    animator_.forget(this);
    // Children go first: their hover fades unregister from the animator they share.
    const QObjectList kids = children();
    qDeleteAll(kids);
}

DockDisplayPreferences DockBarView::config() const {
    return model_.preferencesFor(screenID_);
}

void DockBarView::rebuild() {
    // A failed save is told on the bar too (over its plate), until a save works again.
    const QString saveError = model_.saveError().value_or(QString());
    if (toolTip() != saveError)
        setToolTip(saveError);
    const DockDisplayPreferences config =
        model_.highContrast() ? highContrastLook(this->config()) : this->config();
    const QStringList paths = stripPaths(config, model_.runningApplicationPaths());
    const QList<WindowGroup>& groups = model_.runningWindowGroups();
    const bool pathsChanged = paths != paths_ || groups != groups_;
    const bool configChanged = !(config == config_) || layout_.items.isEmpty();
    const QSet<QString>& running = model_.runningApplicationPaths();
    const bool runningChanged = running != running_;
    running_ = running;
    if (!pathsChanged && !configChanged) {
        if (runningChanged) {
            update(stripUpdateRect().toAlignedRect()); // running indicators
            stillOutlineValid_ = false;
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
        for (DockApplicationTile* t : tiles_)
            (t->isGroup() ? byGroup[t->groupKey()] : byPath[t->path()]) = t;
        QList<DockApplicationTile*> tiles;
        QSet<DockApplicationTile*> kept;
        for (const QString& path : paths) {
            DockApplicationTile* tile = byPath.value(path);
            if (!tile) {
                tile = new DockApplicationTile(model_, screenID_, path, this);
                tile->installEventFilter(this);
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
            tile->setGroupName(group.name);
            tiles << tile;
            kept.insert(tile);
        }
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
        QList<WidgetTileView*> old = widgetTiles_;
        for (DockWidget w : config.widgets) {
            WidgetTileView* tile = nullptr;
            for (WidgetTileView* t : old) {
                if (t->widget() == w) {
                    tile = t;
                    old.removeOne(t);
                    break;
                }
            }
            if (!tile) {
                tile = createWidgetTile(w, model_, animator_, this);
                tile->installEventFilter(this);
                tile->show();
            }
            tile->setLook(vertical, ovelin::palette(config.theme), widgetBorderColor(config));
            widgetTiles << tile;
        }
        qDeleteAll(old);
        widgetTiles_ = widgetTiles;
        tint_ = tintColor(config);
        for (ShortcutButton* s : shortcuts_)
            s->setLook(tint_, isFloating(config));
        for (ScrollCue* cue : {cueBack_, cueForward_})
            cue->setLook(vertical, tint_);
        name_->setLook(config);
        keyboard_->ring()->setColor(tint_);
        config_ = config;
    }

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
        const bool running = tile->isGroup() || running_.contains(tile->path());
        const auto windows = tile->isGroup() ? model_.groupWindows(tile->groupKey()).size()
                             : running       ? model_.applicationWindows(tile->path()).size()
                                             : 0;
        const TileBadge badge = badgeOf(tile);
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

double DockBarView::axisLength() const {
    if (!testAttribute(Qt::WA_Resized))
        return layout_.contentLength;
    return layout_.vertical ? height() : width();
}

QPointF DockBarView::contentShift() const {
    const double room = axisLength();
    const double shift =
        room >= layout_.contentLength ? (room - layout_.contentLength) / 2 : -scroll_;
    // Across the bar the content starts where the headroom ends.
    const QPointF bar = barRect().topLeft();
    return layout_.vertical ? QPointF(bar.x(), shift) : QPointF(shift, bar.y());
}

void DockBarView::placeChildren() {
    plateValid_ = false;
    const QPointF shift = contentShift();
    int widgetIndex = 0;
    for (const BarItem& item : layout_.items) {
        const QRect frame = item.frame.translated(shift).toAlignedRect();
        switch (item.kind) {
        case BarItem::Kind::app:
            if (DockApplicationTile* tile = slots_.value(item.index))
                tile->setGeometry(item.frame.translated(shift).toRect());
            break;
        case BarItem::Kind::widget:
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
    if (QWidget* item = keyboardItem())
        keyboard_->ring()->follow(item);
    if (QWidget* named = name_->item())
        showName(named);
    stillOutlineValid_ = false;
    Q_EMIT outlineChanged();
}

void DockBarView::placeScrollCues() {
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
        if (shown)
            cue->raise();
        cue->setVisible(shown);
    }
}

void DockBarView::relayout() {
    slots_.clear();
    for (DockApplicationTile* tile : tiles_) {
        const bool dragged = !draggedPath_.isEmpty() && tile->path() == draggedPath_;
        tile->setVisible(!dragged);
        if (!dragged)
            slots_ << tile;
    }
    if (gap_)
        slots_.insert(std::clamp<qsizetype>(*gap_, 0, slots_.size()), nullptr);
    const int apps = static_cast<int>(slots_.size());
    // Until the panel sizes the bar, it is as long as its content wants.
    const bool vertical = config_.position != DockPosition::bottom;
    const double extent = !testAttribute(Qt::WA_Resized) ? std::numeric_limits<double>::infinity()
                          : vertical                     ? height()
                                                         : width();
    fit_ = fitBar(config_, apps, extent);
    layout_ = layoutBar(fit_.metrics(), apps, thickness());
    const DockBarMetrics metrics = fit_.metrics();
    const int largest = static_cast<int>(
        std::ceil(metrics.effectiveIconSize() * metrics.largestScale() * devicePixelRatioF()));
    for (DockApplicationTile* tile : std::as_const(tiles_))
        tile->setArtworkSize(largest);
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, layout_.contentLength - axisLength()));
    placeChildren();
    // Everything may have moved: the next frame starts from a whole repaint.
    drawn_.clear();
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

void DockBarView::setPointer(std::optional<QPointF> pos) {
    std::optional<double> cursor;
    if (pos && !layout_.strip.isEmpty()) {
        const QPointF content = *pos - contentShift();
        if (layout_.strip.contains(content))
            cursor = layout_.vertical ? content.y() - layout_.strip.top()
                                      : content.x() - layout_.strip.left();
    }
    if (cursor == appCursor_)
        return;
    if (cursor && !appCursor_)
        reduceMotion_ = model_.reduceMotion();
    appCursor_ = cursor;
    retarget();
}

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
        const double emphasis = fileDrop_.active() ? (tile == fileDrop_.lit() ? 1.0 : 0.0)
                                                   : DockBarMetrics::emphasis(d);
        if (reduceMotion_) {
            tile->scale.snap(scale);
            tile->emphasis.snap(emphasis);
        } else {
            tile->scale.target = scale;
            tile->emphasis.target = emphasis;
            moving = moving || !tile->scale.isSettled() || !tile->emphasis.isSettled();
        }
    }
    if (moving)
        animator_.wake(this);
    else
        updateMovedTiles();
}

bool DockBarView::advance(double dt) {
    // The easing ends once no icon is more than a quarter of a device pixel from its target,
    // nor moves faster than a quarter pixel a frame (and no hover plate is a quarter of a step
    // from its own): the frames after that would draw the same picture.
    const double side = fit_.metrics().effectiveIconSize() * devicePixelRatioF();
    const auto near = [](const Spring& s, double unit) {
        return std::abs(s.value - s.target) * unit < 0.25 &&
               std::abs(s.velocity) * unit / 60 < 0.25;
    };
    bool moving = false;
    for (DockApplicationTile* tile : tiles_) {
        tile->scale.step(dt);
        tile->emphasis.step(dt);
        moving = moving || !near(tile->scale, side) || !near(tile->emphasis, emphasisSteps());
    }
    if (!moving) {
        for (DockApplicationTile* tile : tiles_) {
            tile->scale.snap(tile->scale.target);
            tile->emphasis.snap(tile->emphasis.target);
        }
    }
    updateMovedTiles();
    return moving;
}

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
    const double e = m.effectiveIconSize();
    const QRectF icon = BarLayout::iconFrame(frame, e);
    const double r = m.magnificationRoom();
    const double scale = slots_[slot] ? slots_[slot]->scale.value : 1;
    const LiftOffset lift = m.iconLift(scale);
    const double side = scale * e;
    const double dpr = devicePixelRatioF();
    const QPointF topLeft(icon.center().x() - r / 2 + lift.width + (r - side) / 2,
                          icon.center().y() - r / 2 + lift.height + (r - side) / 2);
    const int deviceSide = std::max(1, qRound(side * dpr));
    return QRect(qRound(topLeft.x() * dpr), qRound(topLeft.y() * dpr), deviceSide, deviceSide);
}

QRect DockBarView::repaintArea(const QRect& device, bool reachesOut) const {
    const double dpr = devicePixelRatioF();
    const QRect logical =
        QRectF(device.x() / dpr, device.y() / dpr, device.width() / dpr, device.height() / dpr)
            .toAlignedRect();
    // An urgent glow or a badge reaches a quarter of the icon's side beyond it; a plain icon
    // stays inside its square (whole pixels).
    const int margin =
        reachesOut ? static_cast<int>(std::ceil(device.width() * 0.25 / dpr)) + 1 : 1;
    return logical.adjusted(-margin, -margin, margin, margin);
}

void DockBarView::updateMovedTiles() {
    const DockBarMetrics m = fit_.metrics();
    const QPointF shift = contentShift();
    QRect dirty;
    for (const BarItem& item : layout_.items) {
        const DockApplicationTile* tile =
            item.kind == BarItem::Kind::app ? slots_.value(item.index) : nullptr;
        if (!tile)
            continue;
        const std::pair<QRect, int> now{iconRect(item.index, item.frame.translated(shift), m),
                                        emphasisStep(tile->emphasis.value)};
        auto it = drawn_.find(tile);
        if (it == drawn_.end()) {
            // Painted whole by the last relayout; from here on only changes repaint.
            drawn_.insert(tile, now);
            continue;
        }
        if (*it == now)
            continue;
        const bool reachesOut = reachesBeyondIcon(tile);
        dirty |= repaintArea(it->first, reachesOut);
        dirty |= repaintArea(now.first, reachesOut);
        *it = now;
    }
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
        if (!tile || tile->isGroup() || LauncherBadges::desktopIdOf(tile->path()) != desktopId)
            continue;
        dirty += repaintArea(iconRect(i, m), true);
    }
    if (!dirty.isEmpty()) {
        update(dirty);
        speakTiles();
    }
}

QRegion DockBarView::visibleOutline() {
    const bool floating = isFloating(config_);
    const QPointF shift = contentShift();
    const DockBarMetrics metrics = fit_.metrics();
    const QRectF bounds(rect());
    if (!stillOutlineValid_) {
        QPainterPath still;
        if (!floating) {
            const double o = DockBarMetrics::outerPadding;
            const double corner = ovelin::palette(config_.theme).corner;
            still.addRoundedRect(barRect().adjusted(o, o, -o, -o), corner, corner);
        }
        for (const BarItem& item : layout_.items) {
            if (!floating)
                break;
            const QRectF frame = item.frame.translated(shift);
            if (!frame.intersects(bounds))
                continue; // scrolled out
            if (item.kind == BarItem::Kind::app) {
                // The running indicator's dark rim.
                const DockApplicationTile* tile = slots_.value(item.index);
                if (tile && (tile->isGroup() || running_.contains(tile->path())))
                    still.addRoundedRect(
                        BarLayout::indicatorFrame(frame, metrics.effectiveIconSize())
                            .adjusted(-1, -1, 1, 1),
                        2.5, 2.5);
            } else if (item.kind == BarItem::Kind::widget) {
                still.addRoundedRect(frame, 12, 12);
            } else if (item.kind == BarItem::Kind::shortcut) {
                if (ShortcutButton* s = shortcuts_.value(item.index))
                    still.addRoundedRect(s->plateRect().translated(s->pos()), 10, 10);
            }
        }
        stillOutline_ = outlineRegion(still);
        stillOutlineValid_ = true;
    }
    // The icons as drawn now: a magnified one reaches past the plate.
    QRegion outline = stillOutline_;
    QPainterPath plates;
    const double dpr = devicePixelRatioF();
    const QTransform toLogical = QTransform::fromScale(1 / dpr, 1 / dpr);
    for (const BarItem& item : layout_.items) {
        DockApplicationTile* tile =
            item.kind == BarItem::Kind::app ? slots_.value(item.index) : nullptr;
        if (!tile)
            continue;
        const QRect device = iconRect(item.index, item.frame.translated(shift), metrics);
        // Only what is on screen: the rest would load artwork no one sees.
        if (!toLogical.mapRect(QRectF(device)).intersects(bounds))
            continue;
        const QPixmap& art = tile->artworkAt(device.width());
        if (tile->emphasis.value > 0 || art.isNull() || art.size() != device.size())
            plates.addRoundedRect(toLogical.mapRect(QRectF(device)), 10, 10);
        else if (dpr == 1)
            outline += tile->artworkOutlineAt(device.width()).translated(device.topLeft());
        else
            outline +=
                toLogical.map(tile->artworkOutlineAt(device.width()).translated(device.topLeft()));
    }
    return (outline + outlineRegion(plates)) & rect();
}

const QPixmap& DockBarView::plate() {
    const double dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (plateValid_ && plate_.size() == device && plate_.devicePixelRatio() == dpr)
        return plate_;
    plateValid_ = true;
    plate_ = QPixmap(device);
    plate_.setDevicePixelRatio(dpr);
    plate_.fill(Qt::transparent);
    QPainter p(&plate_);
    p.setRenderHint(QPainter::Antialiasing);
    const double o = DockBarMetrics::outerPadding;
    paintThemeRail(p, barRect().adjusted(o, o, -o, -o), config_);
    if (!isFloating(config_)) {
        // Separators belong to the still picture; a floating bar keeps only their place.
        const QPointF shift = contentShift();
        const QColor tint = tintColor(config_);
        for (const BarItem& item : layout_.items) {
            if (item.kind != BarItem::Kind::separator)
                continue;
            const QRectF frame = item.frame.translated(shift);
            QPainterPath capsule;
            const double radius = std::min(frame.width(), frame.height()) / 2;
            capsule.addRoundedRect(frame, radius, radius);
            p.fillPath(capsule, withOpacity(tint, 0.24));
        }
    }
    return plate_;
}

int DockBarView::emphasisSteps() const {
    const QColor fill =
        toQColor(parseHexColor(config_.backgroundHex, config_.backgroundOpacity), Qt::transparent);
    const double a = fill.alphaF();
    // Premultiplied, as the window's pixels are: the plate is opaque.
    const double diff = std::max({std::abs(kEmphasisPlate.redF() - fill.redF() * a),
                                  std::abs(kEmphasisPlate.greenF() - fill.greenF() * a),
                                  std::abs(kEmphasisPlate.blueF() - fill.blueF() * a), 1 - a}) *
                        255;
    return std::clamp(static_cast<int>(diff / 2), 1, 128);
}

int DockBarView::emphasisStep(double emphasis) const {
    return qRound(std::clamp(emphasis, 0.0, 1.0) * emphasisSteps());
}

const QPixmap& DockBarView::emphasisPlate(int deviceSide) {
    auto it = emphasisPlates_.find(deviceSide);
    if (it != emphasisPlates_.end())
        return *it;
    if (emphasisPlates_.size() >= 256)
        emphasisPlates_.clear();
    const double dpr = devicePixelRatioF();
    QPixmap plate(deviceSide, deviceSide);
    plate.setDevicePixelRatio(dpr);
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, deviceSide / dpr, deviceSide / dpr), 10, 10);
    p.fillPath(path, kEmphasisPlate);
    p.end();
    return *emphasisPlates_.insert(deviceSide, plate);
}

QRectF DockBarView::stripUpdateRect() const {
    if (layout_.strip.isEmpty())
        return {};
    // Magnified icons reach half the icon canvas beyond each tile's centre.
    const double room = fit_.metrics().magnificationRoom();
    return layout_.strip.translated(contentShift()).adjusted(-room / 2, -room, room / 2, room);
}

void DockBarView::mouseMoveEvent(QMouseEvent* event) {
    setPointer(event->position());
}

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
    const QRect anchor = layout_.vertical ? QRect(window.x(), at.y(), window.width(), at.height())
                                          : QRect(at.x(), window.y(), at.width(), window.height());
    name_->showName(item, item->toolTip(), anchor, config_.position);
}

bool DockBarView::eventFilter(QObject* watched, QEvent* event) {
    auto* child = qobject_cast<QWidget*>(watched);
    if (!child || child->parentWidget() != this)
        return QWidget::eventFilter(watched, event);
    // Tiles and shortcuts say their names beside the bar, not in a tooltip over the icon.
    const bool named =
        qobject_cast<DockApplicationTile*>(child) || qobject_cast<ShortcutButton*>(child);
    switch (event->type()) {
    case QEvent::MouseMove:
        setPointer(child->mapTo(this, static_cast<QMouseEvent*>(event)->position()));
        break;
    case QEvent::Enter:
        setPointer(child->mapTo(this, static_cast<QEnterEvent*>(event)->position()));
        if (named && !child->toolTip().isEmpty())
            showName(child);
        break;
    case QEvent::Leave:
        if (name_->item() == child)
            name_->hideName();
        break;
    case QEvent::ToolTip:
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
        event->ignore();
        return;
    }
    const QPoint delta =
        event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    const int step = layout_.vertical ? delta.y() : (delta.x() != 0 ? delta.x() : delta.y());
    scroll_ = std::clamp(scroll_ - step, 0.0, overflow);
    placeChildren();
    setPointer(event->position());
    update();
}

const char* DockBarView::tileMimeType() {
    return "application/x-ovelin-tile";
}

bool DockBarView::isPinnableDrag(const QMimeData* data) {
    if (data->hasFormat(QLatin1String(tileMimeType())))
        return true;
    QUrl url = data->urls().value(0);
    if (url.isEmpty() && data->hasText())
        url = QUrl(data->text().trimmed(), QUrl::StrictMode);
    return url.isValid() && pinnablePath(url).has_value();
}

void DockBarView::refuseDrop(QPointF pos) {
    // The drag's source shows the refusal; the reason goes beside the bar, where the user looks.
    showNotice(tr("Only applications can be added to the Dock."), pos);
}

void DockBarView::showNotice(const QString& text, std::optional<QPointF> at) {
    // From the top-level's geometry as placed, as the name label is (see showName).
    const QWidget* top = window();
    const QPoint origin = top->geometry().topLeft() + mapTo(top, QPoint(0, 0));
    if (!at) {
        const QPointF pointer = QCursor::pos() - origin;
        at = rect().contains(pointer.toPoint()) ? pointer : QPointF(rect().center());
    }
    if (!notice_)
        notice_ = new BarNotice(this);
    name_->hideName(); // both sit beside the bar; the message matters more
    const QPoint global = origin + at->toPoint();
    // Beyond the whole window, headroom included: clear of magnified icons and their names.
    notice_->showBeside(text, QRect(origin, size()), config_.position,
                        layout_.vertical ? global.y() : global.x());
}

std::optional<int> DockBarView::gapAt(QPointF pos) const {
    const QPointF content = pos - contentShift();
    const double along = layout_.vertical ? content.y() : content.x();
    const DockBarMetrics metrics = fit_.metrics();
    // The application area: the strip and half a gap beyond it, or the start of an empty strip.
    const double start = DockBarMetrics::endPadding;
    const double end = layout_.strip.isEmpty()
                           ? start + metrics.appTileLength()
                           : (layout_.vertical ? layout_.strip.bottom() : layout_.strip.right()) +
                                 DockBarMetrics::gap;
    if (along < 0 || along > end)
        return std::nullopt;
    // Tiles whose centre lies before the pointer go before the gap; the gap's own slot counts
    // as none, so the gap stays under the pointer.
    int before = 0;
    const double pitch = metrics.tilePitch();
    for (int i = 0; i < slots_.size(); ++i) {
        const double centre = start + i * pitch + metrics.appTileLength() / 2;
        if (slots_[i] && centre < along)
            ++before;
    }
    // Only among the pinned tiles: the running ones that are not pinned come after them.
    int pinned = 0;
    for (DockApplicationTile* tile : std::as_const(slots_)) {
        if (tile && config_.appPaths.contains(tile->path()))
            ++pinned;
    }
    return std::min(before, pinned);
}

void DockBarView::setGap(std::optional<int> gap) {
    if (gap == gap_)
        return;
    gap_ = gap;
    relayout();
    retarget();
    update();
}

void DockBarView::dragEnterEvent(QDragEnterEvent* event) {
    // A drop that would do nothing is refused while dragging, not taken and then dropped.
    if (!isPinnableDrag(event->mimeData())) {
        // Files: taken by the items that take them, refused elsewhere, from the move that
        // always follows the enter on.
        const QList<QUrl> files = FileDrop::filesOf(event->mimeData());
        if (!files.isEmpty()) {
            fileDrop_.begin(files);
            event->accept();
            retarget(); // the hover highlight gives way to the drop's
            return;
        }
        event->ignore();
        refuseDrop(event->position());
        return;
    }
    event->acceptProposedAction();
    setGap(gapAt(event->position()));
}

void DockBarView::dragMoveEvent(QDragMoveEvent* event) {
    if (fileDrop_.active()) {
        moveFiles(event);
        return;
    }
    event->acceptProposedAction();
    setGap(gapAt(event->position()));
}

void DockBarView::moveFiles(QDragMoveEvent* event) {
    QWidget* item = itemAt(event->position());
    const DockApplicationTile* before = fileDrop_.lit();
    if (fileDrop_.moveOver(item)) {
        // Copied or opened, never moved away from the source (the Trash moves them itself).
        if (event->possibleActions() & Qt::CopyAction)
            event->setDropAction(Qt::CopyAction);
        event->accept(item->geometry());
    } else {
        // Refused for as long as the drag stays over this item.
        event->ignore(item ? item->geometry() : QRect());
    }
    if (fileDrop_.lit() != before)
        retarget();
}

void DockBarView::endFileDrag() {
    const bool wasActive = fileDrop_.active();
    fileDrop_.end();
    if (wasActive)
        retarget();
}

QWidget* DockBarView::itemAt(QPointF pos) const {
    QWidget* item = childAt(pos.toPoint());
    while (item && item->parentWidget() != this)
        item = item->parentWidget();
    return item;
}

void DockBarView::dragLeaveEvent(QDragLeaveEvent*) {
    endFileDrag();
    setGap(std::nullopt);
}

void DockBarView::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (fileDrop_.active()) {
        if (fileDrop_.dropOn(itemAt(event->position()))) {
            if (event->possibleActions() & Qt::CopyAction)
                event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        retarget();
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
        if (!gap && config_.appPaths.contains(path))
            return; // a pinned tile let go over the widgets keeps its place
        // Dropped on no gap (over the widgets, say): the end of the pinned list.
        const int index = gap.value_or(-1);
        // Pinning refreshes the panels; leave the drop handler first.
        QTimer::singleShot(
            0, this, [this, path, index] { model_.pinApplicationAt(screenID_, path, index); });
        return;
    }
    if (!isPinnableDrag(data)) {
        event->ignore();
        refuseDrop(event->position());
        return;
    }
    if (dropURLs(data->urls(), data->hasText() ? data->text() : QString()))
        event->acceptProposedAction();
}

void DockBarView::dragTile(DockApplicationTile* tile) {
    const QString path = tile->path();
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(QLatin1String(tileMimeType()), path.toUtf8());
    drag->setMimeData(data);
    const double e = fit_.metrics().effectiveIconSize();
    const QPixmap& art = tile->artworkAt(static_cast<int>(std::ceil(e * devicePixelRatioF())));
    if (!art.isNull()) {
        QPixmap shown = art;
        shown.setDevicePixelRatio(art.width() / e);
        drag->setPixmap(shown);
        drag->setHotSpot(QPoint(static_cast<int>(e / 2), static_cast<int>(e / 2)));
    }
    beginTileDrag(path);
    // Runs its own event loop; a refresh may replace this bar meanwhile.
    QPointer<DockBarView> self(this);
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    if (self)
        endTileDrag(action != Qt::IgnoreAction);
}

void DockBarView::beginTileDrag(const QString& path) {
    draggedPath_ = path;
    dragDropped_ = false;
    relayout();
    retarget();
    update();
}

void DockBarView::endTileDrag(bool dropped) {
    const QString path = draggedPath_;
    const bool pinned = config_.appPaths.contains(path);
    const bool removed = !dropped && !dragDropped_ && pinned;
    draggedPath_.clear();
    dragDropped_ = false;
    gap_.reset();
    relayout();
    retarget();
    update();
    // Let go off every bar: a pinned tile leaves the bar.
    if (removed)
        QTimer::singleShot(0, this, [this, path] { model_.setPinned(screenID_, path, false); });
}

bool DockBarView::dropURLs(const QList<QUrl>& urls, const QString& text) {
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
    QTimer::singleShot(0, this, [this, url] { model_.pinApplication(url); });
    return true;
}

TileBadge DockBarView::badgeOf(const DockApplicationTile* tile) const {
    return badges_ && !tile->isGroup() ? badges_->badgeFor(tile->path()) : TileBadge{};
}

bool DockBarView::isUrgent(const DockApplicationTile* tile) const {
    return tile->isGroup() ? model_.urgentWindowGroups().contains(tile->groupKey())
                           : model_.urgentApplicationPaths().contains(tile->path());
}

bool DockBarView::reachesBeyondIcon(const DockApplicationTile* tile) const {
    const TileBadge badge = badgeOf(tile);
    return badge.urgent || badge.count > 0 || badge.progress || isUrgent(tile);
}

void DockBarView::paintApplication(QPainter& p, int slot, const QRectF& frame,
                                   const DockBarMetrics& m, const QColor& tint, bool floating) {
    DockApplicationTile* tile = slots_[slot];
    const double e = m.effectiveIconSize();
    const bool running = tile->isGroup() || model_.runningApplicationPaths().contains(tile->path());

    // Running indicator: keeps its place even when not lit.
    if (running) {
        const QRectF indicator = BarLayout::indicatorFrame(frame, e);
        p.setPen(Qt::NoPen);
        if (floating) {
            p.setBrush(withOpacity(Qt::black, 0.85));
            p.drawRoundedRect(indicator.adjusted(-1, -1, 1, 1), 2.5, 2.5);
        }
        p.setBrush(tint);
        p.drawRoundedRect(indicator, 1.5, 1.5);
    }

    // Whole device pixels in place and size: the plate and the icon are plain blits of
    // pictures made once per size.
    const QRect device = iconRect(slot, frame, m);
    const double dpr = devicePixelRatioF();
    const QRectF square(device.x() / dpr, device.y() / dpr, device.width() / dpr,
                        device.height() / dpr);
    // A window asks for attention: a warm glow behind the icon until it is answered.
    const TileBadge badge = badgeOf(tile);
    const bool urgent = badge.urgent || isUrgent(tile);
    if (urgent) {
        const double reach = square.width() * 0.75;
        QRadialGradient glow(square.center(), reach);
        glow.setColorAt(0, withOpacity(kUrgentGlow, 0.9));
        glow.setColorAt(0.6, withOpacity(kUrgentGlow, 0.55));
        glow.setColorAt(1, withOpacity(kUrgentGlow, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(square.center(), reach, reach);
    }
    if (const int step = emphasisStep(tile->emphasis.value); step > 0) {
        p.setOpacity(static_cast<double>(step) / emphasisSteps());
        p.drawPixmap(square.topLeft(), emphasisPlate(device.width()));
        p.setOpacity(1);
    }
    const QPixmap& art = tile->artworkAt(device.width());
    if (!art.isNull()) {
        // An uninstalled application stays where the user put it, faded.
        p.setOpacity(tile->isInstalled() ? 1.0 : uninstalledOpacity);
        p.drawPixmap(square, art, QRectF(art.rect()));
        p.setOpacity(1);
    }
    if (badge.count > 0 || badge.progress)
        paintTileBadge(p, square, badge, layoutDirection() == Qt::RightToLeft);
}

void DockBarView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawPixmap(QPointF(0, 0), plate());
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    const QPointF shift = contentShift();
    const bool floating = isFloating(config_);
    const QColor tint = tint_;
    const QRectF dirty = QRectF(event->rect());
    const DockBarMetrics metrics = fit_.metrics();
    const double reach = metrics.magnificationRoom() / 2;
    for (const BarItem& item : layout_.items) {
        if (item.kind != BarItem::Kind::app || !slots_.value(item.index))
            continue;
        const QRectF frame = item.frame.translated(shift);
        // A child's repaint (a hover fade, the timer's second) repaints the bar below it:
        // skip tiles whose icon canvas cannot reach the dirty area.
        if (!frame.adjusted(-reach, -reach, reach, reach).intersects(dirty))
            continue;
        paintApplication(p, item.index, frame, metrics, tint, floating);
    }
}

} // namespace ovelin
