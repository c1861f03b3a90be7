#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace ovelin::StrutGeometry {

// One window's reserved edges as _NET_WM_STRUT_PARTIAL gives them (12 cardinals: left, right,
// top, bottom, then start and end of each, inclusive). _NET_WM_STRUT (4 values) is accepted too
// and then spans the whole edge. All in root-window pixels.
using Strut = QList<uint32_t>;

// The part of a screen (root pixels) that no strut touching that screen covers. A strut that
// would leave nothing is ignored, so a broken client cannot make a screen unusable.
QRect visibleArea(const QRect& screen, const QSize& root, const QList<Strut>& struts);

} // namespace ovelin::StrutGeometry
