#pragma once

#include "model/DockPreferences.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Placement and auto-hide decisions as pure functions of rectangles and settings, in Qt's global
// coordinates (origin top left, y down). The panel controller feeds them the platform's screens.
namespace ovelin::PanelLayout {

// Distance between a bar and its screen edge, in device-independent pixels.
inline constexpr double edgeGap = 10;
// How far a hidden bar sits further towards its edge.
inline constexpr double hiddenOffset = 24;
// How far the pointer may leave a shown bar before it hides.
inline constexpr double hoverMargin = 14;
// The pointer counts as at the edge within this many pixels of the outermost row or column.
inline constexpr double edgeReach = 2;

// Pinned applications plus running applications that are not pinned: each gets a tile.
int applicationCount(const QStringList& pinned, const QSet<QString>& running);

// The frame a bar rests at on a screen whose visible frame is visibleFrame: centred along its
// edge, edgeGap from it, as long as the metrics say for appCount tiles but never longer than
// the visible extent minus twice the gap.
QRectF restingFrame(const QRectF& visibleFrame, const DockDisplayPreferences& config, int appCount);

// The window around a bar's frame: headroom more on the side away from its edge, where
// magnified icons rise past the plate.
QRectF windowFrame(const QRectF& frame, DockPosition position, double headroom);

// The resting frame moved hiddenOffset towards the edge.
QRectF hiddenFrame(const QRectF& resting, DockPosition position);

// Half-open containment: left and top edges are inside, right and bottom are not.
bool contains(const QRectF& rect, QPointF point);

// Whether the pointer is on the outermost rows (or columns) of the screen's edge, anywhere
// along that side. Pointer positions are whole pixels, so the last pixel has distance 0.
bool pointerAtEdge(const QRectF& screenFrame, DockPosition position, QPointF pointer);

// Whether the pointer is on that screen and within hoverMargin of the bar's resting frame, or in
// the band between the bar and its screen edge (a bar above a bottom panel sits well away from
// the edge that revealed it, and the pointer crosses that band on its way up).
bool pointerInHoverZone(const QRectF& screenFrame, DockPosition position, const QRectF& resting,
                        QPointF pointer);

// The visibility one pass gives a bar. With auto-hide on, the edge reveals a bar and leaving the
// hover zone hides it; a hidden bar stays hidden anywhere but at the edge.
bool nextVisibility(bool autoHide, bool wantsVisible, const QRectF& screenFrame,
                    DockPosition position, const QRectF& resting, QPointF pointer);

// The strip a shown bar reserves: from its screen edge to the bar's far side, over the bar's
// extent. Only where that screen edge is an outer edge of the whole desktop (desktop = the union
// of all screens); window managers measure struts from there, and a strip on an edge between
// two monitors would cut into the neighbour.
std::optional<QRect> reservedArea(const QRectF& resting, DockPosition position,
                                  const QRectF& screenFrame, const QRectF& desktop);

// Where the pomodoro toast sits: top right of the visible frame, 16 pixels in from both sides.
inline constexpr double toastWidth = 286;
inline constexpr double toastHeight = 72;
QRectF toastFrame(const QRectF& visibleFrame);

} // namespace ovelin::PanelLayout
