/*
 * Draws and runs the bar's hoverable buttons. A shared base eases a hover value and paints it as a
 * rounded plate, and the same plate rectangle decides which clicks count. The two concrete buttons
 * draw a cached symbol pixmap first and lay the hover plate over it. A changed symbol or look
 * drops the cached pixmap, and the next paint makes a new one for the current device pixel ratio.
 */
#include "bar/Buttons.h"

#include "bar/Symbols.h"
#include "bar/TileMenu.h"
#include "bar/TilePainting.h"
#include "services/Applications.h"
#include "services/DockAppModel.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace ovelin {

HoverButton::HoverButton(Animator& animator, QWidget* parent)
    : QAbstractButton(parent), animator_(animator), fade_(animator, [this] { update(); }) {
    // Reached by the keyboard walk only: a click never takes the focus.
    setFocusPolicy(Qt::TabFocus);
}

void HoverButton::paintHover(QPainter& painter) const {
    paintHoverPlate(painter, plateRect(), radius_, hoverTint_, fade_.value());
}

// Tests the middle of the clicked pixel against the rounded shape. With a radius of 4, pixel (0,
// 0) is tested at (0.5, 0.5), outside the corner's arc, so it is no hit, while (1, 1) is one.
bool HoverButton::hitButton(const QPoint& pos) const {
    QPainterPath shape;
    shape.addRoundedRect(plateRect(), radius_, radius_);
    return shape.contains(QPointF(pos) + QPointF(0.5, 0.5));
}

void HoverButton::enterEvent(QEnterEvent* event) {
    fade_.setHovered(true, animator_.reduceMotion());
    QAbstractButton::enterEvent(event);
}

// Shares the fade with the crossing events, so the latest call wins: whoever lights a button must
// also put it out.
void HoverButton::setLit(bool lit) {
    fade_.setHovered(lit, animator_.reduceMotion());
}

void HoverButton::leaveEvent(QEvent* event) {
    fade_.setHovered(false, animator_.reduceMotion());
    QAbstractButton::leaveEvent(event);
}

SymbolButton::SymbolButton(Animator& animator, QWidget* parent) : HoverButton(animator, parent) {
    setCornerRadius(4);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_)
            action_();
    });
}

void SymbolButton::set(const QString& title, Symbol symbol, const QColor& accent,
                       std::function<void()> action) {
    // Replaced at every call, since two functions cannot be compared; the title and symbol below
    // are checked for a change.
    action_ = std::move(action);
    setHoverTint(accent);
    if (toolTip() != title) {
        setToolTip(title);
        setAccessibleName(title);
    }
    if (symbol != symbol_) {
        symbol_ = symbol;
        pixmap_ = QPixmap();
        update();
    }
}

void SymbolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    // The ratio is compared too, so a window moved to a screen of another scale gets a sharp
    // symbol.
    if (symbol_ && (pixmap_.isNull() || pixmap_.devicePixelRatio() != dpr))
        pixmap_ = symbolPixmap(*symbol_, Qt::white, 10, dpr);
    const QRectF r = rect();
    if (!pixmap_.isNull())
        p.drawPixmap(QPointF(r.center().x() - 5, r.center().y() - 5), pixmap_);
    paintHover(p);
}

ShortcutButton::ShortcutButton(DockAppModel& model, Animator& animator, SystemLocation location,
                               Symbol symbol, QWidget* parent)
    : HoverButton(animator, parent), model_(model), location_(location),
      title_(locationTitle(location)), symbol_(symbol) {
    setCornerRadius(10);
    setToolTip(title_);
    setAccessibleName(title_);
    connect(this, &QAbstractButton::clicked, this,
            [this] { model_.openSystemLocation(location_); });
}

void ShortcutButton::setLook(const QColor& tint, bool floating) {
    if (tint == tint_ && floating == floating_)
        return;
    tint_ = tint;
    floating_ = floating;
    pixmap_ = QPixmap();
    setHoverTint(tint);
    update();
}

void ShortcutButton::contextMenuEvent(QContextMenuEvent* event) {
    // Owned by the bar, which outlives a refresh of its shortcuts.
    auto* menu = new QMenu(parentWidget());
    // popup() returns at once, so the menu has to free itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    TileMenu::fillShortcut(*menu, model_, location_, &TileMenu::confirmEmptyTrash);
    menu->popup(event->globalPos());
    event->accept();
}

QRectF ShortcutButton::plateRect() const {
    const QRectF r = rect();
    // Centred whatever the button's size: in one 45 wide the plate starts at 22.5 - 16.5 = 6.
    return QRectF(r.center().x() - 16.5, r.center().y() - 16.5, 33, 33);
}

void ShortcutButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = plateRect();
    QPainterPath shape;
    shape.addRoundedRect(plate, 10, 10);
    p.fillPath(shape, floating_ ? QColor::fromRgbF(0.1f, 0.13f, 0.19f) : withOpacity(tint_, 0.1));
    const qreal dpr = devicePixelRatioF();
    if (pixmap_.isNull() || pixmapDpr_ != dpr) {
        pixmap_ = symbolPixmap(symbol_, tint_, 18, dpr);
        pixmapDpr_ = dpr;
    }
    p.drawPixmap(QPointF(plate.center().x() - 9, plate.center().y() - 9), pixmap_);
    paintHover(p);
}

} // namespace ovelin
