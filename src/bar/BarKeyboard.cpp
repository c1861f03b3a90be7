/*
 * Walks the keyboard focus along a bar's items and draws a ring around the current one. begin()
 * puts this object's event filter on the window and the items; from then on eventFilter() passes
 * key presses to handleKey(), which moves the focus, presses an item, opens its menu or ends the
 * walk. The item list is fetched again at the start and on each key, so no index is kept between
 * keys. The filters stay installed after end(), and active_ decides whether they act.
 */
#include "bar/BarKeyboard.h"

#include "bar/WidgetTileView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace ovelin {

namespace {
// Room between an item and its ring, and the ring's width.
constexpr int kRingMargin = 2;
constexpr double kRingWidth = 2;
} // namespace

FocusRing::FocusRing(QWidget* bar) : QWidget(bar) {
    // The ring is raised above the item it surrounds, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void FocusRing::follow(QWidget* item) {
    const QRect at(item->mapTo(parentWidget(), QPoint(0, 0)), item->size());
    // One pixel beyond the margin on each side: a 40 by 40 item at (10, 10) gets a 46 by 46 ring
    // at (7, 7). Clipping to the bar brings the ring closer to items at its edge.
    setGeometry(at.adjusted(-kRingMargin - 1, -kRingMargin - 1, kRingMargin + 1, kRingMargin + 1)
                    .intersected(parentWidget()->rect()));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ring;
    // The pen is centred on the path, so an inset of 1.5 puts the stroke 0.5 to 2.5 pixels inside
    // the widget, uncut by its edge.
    const double inset = kRingWidth / 2 + 0.5;
    ring.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 10, 10);
    p.strokePath(ring, QPen(color_, kRingWidth));
}

BarKeyboard::BarKeyboard(QWidget* bar, std::function<QList<QWidget*>()> items)
    : QObject(bar), bar_(bar), items_(std::move(items)), ring_(new FocusRing(bar)) {}

void BarKeyboard::begin() {
    const QList<QWidget*> items = items_();
    watchItems(items);
    bar_->window()->installEventFilter(this);
    active_ = true;
    // Resumes at the item of the last walk while it is still listed, else at the first.
    QWidget* first =
        current_ && items.contains(current_.data()) ? current_.data() : items.value(0, nullptr);
    if (first)
        focusItem(first);
}

void BarKeyboard::end(bool giveBack) {
    if (!active_)
        return;
    // Cleared before the signal, so a slot that calls end() again returns at the check above.
    active_ = false;
    ring_->hide();
    if (current_)
        current_->clearFocus();
    Q_EMIT ended(giveBack);
}

void BarKeyboard::watchItems(const QList<QWidget*>& items) {
    // Installing again moves a filter to the front; it never runs twice.
    for (QWidget* item : items)
        item->installEventFilter(this);
}

void BarKeyboard::focusItem(QWidget* item) {
    current_ = item;
    item->setFocus(Qt::TabFocusReason);
    ring_->follow(item);
    Q_EMIT currentChanged(item);
}

bool BarKeyboard::handleKey(QKeyEvent* event) {
    const QList<QWidget*> items = items_();
    // Items created since the last key need the filter before they can receive the focus.
    watchItems(items);
    if (items.isEmpty())
        return false;
    const qsizetype at = current_ ? items.indexOf(current_.data()) : -1;
    // Stops at the ends without wrapping: with five items, Right on index 4 asks for 5 and stays
    // at 4. The clamp needs the non-empty list checked above.
    const auto move = [&](qsizetype to) {
        focusItem(items[std::clamp<qsizetype>(to, 0, items.size() - 1)]);
        return true;
    };
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Tab:
        return move(at < 0 ? 0 : at + 1);
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Backtab:
        return move(at < 0 ? 0 : at - 1);
    case Qt::Key_Home:
        return move(0);
    case Qt::Key_End:
        return move(items.size() - 1);
    case Qt::Key_Escape:
        end(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (at < 0)
            return move(0);
        if (auto* button = qobject_cast<QAbstractButton*>(items[at]))
            button->click();
        else if (auto* tile = qobject_cast<WidgetTileView*>(items[at]))
            tile->press();
        return true;
    case Qt::Key_F10:
        if (!shift)
            return false;
        [[fallthrough]];
    case Qt::Key_Menu: {
        if (at < 0)
            return move(0);
        // At the item, from the top-level's geometry as placed: where the window manager
        // reparents the bar, Qt's mapToGlobal() can stay at the frame's origin.
        QWidget* item = items[at];
        const QWidget* top = item->window();
        const QPoint centre = item->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre,
                               top->geometry().topLeft() + item->mapTo(top, centre));
        QApplication::sendEvent(item, &menu);
        return true;
    }
    default:
        return false;
    }
}

bool BarKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (!active_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (handleKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::ShortcutOverride:
        // Keys the walk uses are never shortcuts while it runs.
        event->accept();
        break;
    case QEvent::WindowDeactivate:
        // Another window took the focus (a click elsewhere, an application that opened).
        if (watched == bar_->window() && !QApplication::activePopupWidget())
            end(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ovelin
