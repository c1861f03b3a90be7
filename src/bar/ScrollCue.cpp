/*
 * Paints a fade and a chevron that mark an edge where a bar's content is cut off. The direction is
 * fixed at construction, while setLook() supplies the axis and tint; paintEvent() combines them to
 * choose the dark side and where the chevron points.
 */
#include "bar/ScrollCue.h"

#include "bar/TilePainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ovelin {

ScrollCue::ScrollCue(Direction direction, QWidget* parent)
    : QWidget(parent), direction_(direction) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

// An unchanged look returns early, so repeated calls cost no repaint.
void ScrollCue::setLook(bool vertical, const QColor& tint) {
    if (vertical == vertical_ && tint == tint_)
        return;
    vertical_ = vertical;
    tint_ = tint;
    update();
}

void ScrollCue::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const bool back = direction_ == Direction::back;
    // Dark at the cut edge, clear towards the bar's middle.
    QPointF edge = vertical_ ? QPointF(0, back ? r.top() : r.bottom())
                             : QPointF(back ? r.left() : r.right(), 0);
    // Both points have 0 on the other axis, so the gradient runs straight along the bar.
    QPointF inner = vertical_ ? QPointF(0, back ? r.bottom() : r.top())
                              : QPointF(back ? r.right() : r.left(), 0);
    QLinearGradient fade(edge, inner);
    fade.setColorAt(0, QColor(0, 0, 0, 150));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(r, fade);

    // A chevron of 8 by 4 (or 4 by 8) points at the edge's middle.
    const QPointF c = r.center();
    // The sign mirrors the chevron about its centre. For a horizontal back cue centred on (9, 20),
    // the path runs from (11, 16) to its tip at (7, 20) and on to (11, 24), pointing left.
    const double s = back ? -1 : 1;
    QPainterPath chevron;
    if (vertical_) {
        chevron.moveTo(c.x() - 4, c.y() - s * 2);
        chevron.lineTo(c.x(), c.y() + s * 2);
        chevron.lineTo(c.x() + 4, c.y() - s * 2);
    } else {
        chevron.moveTo(c.x() - s * 2, c.y() - 4);
        chevron.lineTo(c.x() + s * 2, c.y());
        chevron.lineTo(c.x() - s * 2, c.y() + 4);
    }
    p.strokePath(chevron,
                 QPen(withOpacity(tint_, 0.95), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace ovelin
