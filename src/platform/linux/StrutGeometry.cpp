#include "platform/linux/StrutGeometry.h"

#include <algorithm>
#include <cstdint>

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

// Another client's cardinals can be anything up to 2^32 - 1, so all of this arithmetic is done
// in 64 bits and only the result, clamped to the screen, goes back into a QRect.
struct Span {
    std::int64_t first = 0;
    std::int64_t last = 0; // inclusive
};

// Span [start, end] along an edge of the given length; the whole edge when absent or reversed.
Span span(const Strut& s, int start, int end, int length) {
    if (s.size() < 12 || s[end] < s[start])
        return {0, std::int64_t(length) - 1};
    return {std::int64_t(s[start]), std::int64_t(s[end])};
}

bool overlaps(Span a, std::int64_t first, std::int64_t last) {
    return a.first <= last && a.last >= first && a.first <= a.last;
}

} // namespace

QRect visibleArea(const QRect& screen, const QSize& root, const QList<Strut>& struts) {
    const std::int64_t sx0 = screen.left(), sx1 = screen.right();
    const std::int64_t sy0 = screen.top(), sy1 = screen.bottom();
    const std::int64_t rootW = root.width(), rootH = root.height();

    std::int64_t left = sx0, right = sx1, top = sy0, bottom = sy1;
    for (const Strut& s : struts) {
        if (s.size() < 4)
            continue;
        std::int64_t l = left, r = right, t = top, b = bottom;
        if (const std::int64_t w = s[Left]; w > 0) {
            if (overlaps({0, w - 1}, sx0, sx1) &&
                overlaps(span(s, LeftStart, LeftEnd, root.height()), sy0, sy1))
                l = std::max(l, w);
        }
        if (const std::int64_t w = s[Right]; w > 0) {
            if (overlaps({rootW - w, rootW - 1}, sx0, sx1) &&
                overlaps(span(s, RightStart, RightEnd, root.height()), sy0, sy1))
                r = std::min(r, rootW - w - 1);
        }
        if (const std::int64_t h = s[Top]; h > 0) {
            if (overlaps({0, h - 1}, sy0, sy1) &&
                overlaps(span(s, TopStart, TopEnd, root.width()), sx0, sx1))
                t = std::max(t, h);
        }
        if (const std::int64_t h = s[Bottom]; h > 0) {
            if (overlaps({rootH - h, rootH - 1}, sy0, sy1) &&
                overlaps(span(s, BottomStart, BottomEnd, root.width()), sx0, sx1))
                b = std::min(b, rootH - h - 1);
        }
        // A strut that would leave nothing of the screen is ignored.
        if (l <= r && t <= b) {
            left = l;
            right = r;
            top = t;
            bottom = b;
        }
    }
    // Every bound now lies within the screen, so it fits in an int.
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

} // namespace ovelin::StrutGeometry
