/*
 * Draws processor load, memory use and network rate as three stacked rows, and repaints a row only
 * when its look changes. A meter signal leads to refresh(), which reduces the current figures to
 * one byte string per row, compares these with the strings kept from the last change and marks the
 * differing rows for update. Painting then reads the meters afresh, and rowRects() gives both
 * steps the same geometry.
 */
#include "bar/ActivityTile.h"

#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "services/ActivityMeters.h"

#include <QPainter>
#include <cmath>

namespace ovelin {

namespace {

const QColor kRamColor = QColor::fromRgbF(0.58f, 0.71f, 0.92f);

// Whole units, truncated; 0 for a non-number.
QString whole(double v) {
    // The finite check guards the cast, since converting NaN or infinity to an integer is
    // undefined; 37.9 gives "37".
    return QString::number(std::isfinite(v) ? static_cast<qlonglong>(std::trunc(v)) : 0);
}

} // namespace

// Both references are kept, so the meters and the clock must outlive the tile. The first refresh()
// finds shown_ empty, which counts as a change and sets the tooltip and spoken text before a
// signal arrives.
ActivityTile::ActivityTile(ActivityMeters& meters, const Clock& clock, Animator& animator,
                           QWidget* parent)
    : WidgetTileView(animator, DockWidget::activity, parent), meters_(meters), clock_(clock) {
    refreshOn(&meters, &ActivityMeters::cpuLoadChanged, [this] { refresh(); });
    refreshOn(&meters, &ActivityMeters::memoryUsageChanged, [this] { refresh(); });
    refreshOn(&meters, &ActivityMeters::networkRateChanged, [this] { refresh(); });
    refresh();
}

// Whatever the rows draw from a sample must be reflected here, or refresh() returns early and the
// old picture stays. The segment count has to match the one in paintMeter().
std::array<QByteArray, 3> ActivityTile::shownState() const {
    std::array<QByteArray, 3> rows;
    const int n = vertical() ? 5 : 10;
    const double meters[2] = {meters_.cpuLoad(), meters_.memoryUsage()};
    for (int row = 0; row < 2; ++row) {
        // An opacity of 0.5 becomes 127.5 and is stored as byte 128; a change too small to alter
        // that byte leaves the row equal.
        rows[row] = whole(meters[row]).toLatin1() + ' ';
        for (int i = 0; i < n; ++i)
            rows[row] += char(qRound(tiletext::segmentOpacity(meters[row], i, n) * 255) & 0xff);
    }
    rows[2] = tiletext::rateText(meters_.networkRate()).toUtf8();
    return rows;
}

// An upright meter is 17 high: 10 for its text, a gap of 3 and a bar of 4, as paintMeter() lays
// them out. Otherwise text and bar share a height of 10.
std::array<QRectF, 3> ActivityTile::rowRects(const QRectF& r) const {
    const double meterHeight = vertical() ? 17 : 10;
    const auto ys = centredRun({meterHeight, meterHeight, 10}, 4, r.top(), r.height());
    return {QRectF(r.left(), ys[0], r.width(), meterHeight),
            QRectF(r.left(), ys[1], r.width(), meterHeight),
            QRectF(r.left(), ys[2], r.width(), 10)};
}

void ActivityTile::refresh() {
    std::array<QByteArray, 3> state = shownState();
    if (state == shown_)
        return;
    // A sample usually moves one figure (on an idle machine, the CPU's): repaint only its row.
    const std::array<QRectF, 3> rows = rowRects(contentRect());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (state[row] != shown_[row])
            update(rows[row].toAlignedRect().adjusted(-1, -1, 1, 1));
    }
    shown_ = std::move(state);
    const QString tip =
        tiletext::activityToolTip(meters_.cpuLoad(), meters_.memoryUsage(), meters_.networkRate(),
                                  meters_.cpuLoadSince(), clock_.now());
    setToolTip(tip);
    setSpoken(tiletext::spoken::activity(meters_.cpuLoad(), meters_.memoryUsage()), tip);
}

void ActivityTile::paintMeter(QPainter& p, const QRectF& r, const QString& label, double value,
                              const QColor& color) const {
    const QString text = tiletext::meterText(label, value);
    const QFont font = barFont(8, QFont::DemiBold, true);
    const int n = vertical() ? 5 : 10;
    QRectF bar;
    if (vertical()) {
        drawFittedText(p, QRectF(r.left(), r.top(), r.width(), 10), text, font, 0.72, Qt::white,
                       Qt::AlignHCenter);
        bar = QRectF(r.left(), r.top() + 13, r.width(), 4);
    } else {
        drawFittedText(p, placed(QRectF(r.left(), r.top(), 42, r.height())), text, font, 0.72,
                       Qt::white, Qt::AlignLeft);
        bar = QRectF(r.left() + 47, r.center().y() - 2, r.width() - 47, 4);
    }
    // Between n segments lie n - 1 gaps of 2. With ten segments, a row 145 wide leaves a bar of
    // 98, and (98 - 18) / 10 makes each segment 8 wide.
    const double segment = (bar.width() - 2 * (n - 1)) / n;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(withOpacity(color, tiletext::segmentOpacity(value, i, n)));
        // Mirrored, the meter fills from the right.
        p.drawRoundedRect(placed(QRectF(bar.left() + i * (segment + 2), bar.top(), segment, 4)), 2,
                          2);
    }
}

void ActivityTile::paintContent(QPainter& p, const QRectF& r) {
    const std::array<QRectF, 3> rows = rowRects(r);
    //: Processor meter's label on the activity tile, at most about 4 characters
    paintMeter(p, rows[0], tr("CPU"), meters_.cpuLoad(), accent());
    //: Memory meter's label on the activity tile, at most about 4 characters
    paintMeter(p, rows[1], tr("RAM"), meters_.memoryUsage(), kRamColor);
    // Centred over the full width, this row needs no placed() for a mirrored layout.
    drawFittedText(p, rows[2], tiletext::rateText(meters_.networkRate()),
                   barFont(8, QFont::Medium, true), 0.65, kTileSecondaryText, Qt::AlignHCenter);
}

} // namespace ovelin
