#include "bar/ActivityTile.h"

#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "services/DockAppModel.h"

#include <QPainter>
#include <cmath>

namespace ovelin {

namespace {

const QColor kRamColor = QColor::fromRgbF(0.58f, 0.71f, 0.92f);

// Whole units, truncated; 0 for a non-number.
QString whole(double v) {
    return QString::number(std::isfinite(v) ? static_cast<qlonglong>(std::trunc(v)) : 0);
}

} // namespace

ActivityTile::ActivityTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : WidgetTileView(model, animator, DockWidget::activity, parent) {
    refreshOn(&DockAppModel::cpuLoadChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::memoryUsageChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::networkRateChanged, [this] { refresh(); });
    refresh();
}

QByteArray ActivityTile::shownState() const {
    QByteArray state = (whole(model_.cpuLoad()) + u' ' + whole(model_.memoryUsage()) + u' ' +
                        whole(model_.networkRate() / 1024))
                           .toLatin1();
    const int n = vertical() ? 5 : 10;
    for (double value : {model_.cpuLoad(), model_.memoryUsage()}) {
        for (int i = 0; i < n; ++i)
            state += char(qRound(tiletext::segmentOpacity(value, i, n) * 255) & 0xff);
    }
    return state;
}

void ActivityTile::refresh() {
    QByteArray state = shownState();
    if (state == shown_)
        return;
    shown_ = std::move(state);
    setToolTip(QStringLiteral("Activity: CPU %1%, RAM %2%, %3 KB/s")
                   .arg(whole(model_.cpuLoad()), whole(model_.memoryUsage()),
                        whole(model_.networkRate() / 1024)));
    update();
}

void ActivityTile::paintMeter(QPainter& p, const QRectF& r, const QString& label, double value,
                              const QColor& color) const {
    const QString text = label + QStringLiteral(" ") + whole(value) + QStringLiteral("%");
    const QFont font = barFont(8, QFont::DemiBold, true);
    const int n = vertical() ? 5 : 10;
    QRectF bar;
    if (vertical()) {
        drawFittedText(p, QRectF(r.left(), r.top(), r.width(), 10), text, font, 0.72, Qt::white,
                       Qt::AlignHCenter);
        bar = QRectF(r.left(), r.top() + 13, r.width(), 4);
    } else {
        drawFittedText(p, QRectF(r.left(), r.top(), 42, r.height()), text, font, 0.72, Qt::white,
                       Qt::AlignLeft);
        bar = QRectF(r.left() + 47, r.center().y() - 2, r.width() - 47, 4);
    }
    const double segment = (bar.width() - 2 * (n - 1)) / n;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(withOpacity(color, tiletext::segmentOpacity(value, i, n)));
        p.drawRoundedRect(QRectF(bar.left() + i * (segment + 2), bar.top(), segment, 4), 2, 2);
    }
}

void ActivityTile::paintContent(QPainter& p, const QRectF& r) {
    const double meterHeight = vertical() ? 17 : 10;
    const auto ys = centredRun({meterHeight, meterHeight, 10}, 4, r.top(), r.height());
    paintMeter(p, QRectF(r.left(), ys[0], r.width(), meterHeight), QStringLiteral("CPU"),
               model_.cpuLoad(), accent());
    paintMeter(p, QRectF(r.left(), ys[1], r.width(), meterHeight), QStringLiteral("RAM"),
               model_.memoryUsage(), kRamColor);
    drawFittedText(p, QRectF(r.left(), ys[2], r.width(), 10),
                   whole(model_.networkRate() / 1024) + QStringLiteral(" KB/s"),
                   barFont(8, QFont::Medium, true), 0.65, kTileSecondaryText, Qt::AlignHCenter);
}

} // namespace ovelin
