#include "platform/linux/StrutGeometry.h"

#include <algorithm>

namespace ovelin::StrutGeometry {

namespace {

enum {
    Left,
    Right,
    Top,
    Bottom,
    LeftStart,
    LeftEnd,
    RightStart,
    RightEnd,
    TopStart,
    TopEnd,
    BottomStart,
    BottomEnd
};

// Span [start, end] along an edge of the given length; the whole edge when absent or reversed.
QPair<int, int> span(const Strut& s, int start, int end, int length) {
    if (s.size() < 12 || s[end] < s[start])
        return {0, length - 1};
    return {int(s[start]), int(s[end])};
}

} // namespace

QRect visibleArea(const QRect& screen, const QSize& root, const QList<Strut>& struts) {
    QRect area = screen;
    for (const Strut& s : struts) {
        if (s.size() < 4)
            continue;
        QRect next = area;
        if (s[Left] > 0) {
            const auto [a, b] = span(s, LeftStart, LeftEnd, root.height());
            const QRect r(0, a, int(s[Left]), b - a + 1);
            if (r.intersects(screen))
                next.setLeft(std::max(next.left(), r.right() + 1));
        }
        if (s[Right] > 0) {
            const auto [a, b] = span(s, RightStart, RightEnd, root.height());
            const QRect r(root.width() - int(s[Right]), a, int(s[Right]), b - a + 1);
            if (r.intersects(screen))
                next.setRight(std::min(next.right(), r.left() - 1));
        }
        if (s[Top] > 0) {
            const auto [a, b] = span(s, TopStart, TopEnd, root.width());
            const QRect r(a, 0, b - a + 1, int(s[Top]));
            if (r.intersects(screen))
                next.setTop(std::max(next.top(), r.bottom() + 1));
        }
        if (s[Bottom] > 0) {
            const auto [a, b] = span(s, BottomStart, BottomEnd, root.width());
            const QRect r(a, root.height() - int(s[Bottom]), b - a + 1, int(s[Bottom]));
            if (r.intersects(screen))
                next.setBottom(std::min(next.bottom(), r.top() - 1));
        }
        if (next.isValid() && !next.isEmpty())
            area = next;
    }
    return area;
}

} // namespace ovelin::StrutGeometry
