/*
 * Shared helpers for painting tiles: spacing items in a row, choosing fonts, fitting text into a
 * width and drawing the hover plate. Text is fitted by measuring it, shrinking the font to a limit
 * and eliding what still does not fit. The fitting code works with pixel sizes, so fonts must have
 * one set, as barFont does.
 */
#include "bar/TilePainting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <optional>

namespace ovelin {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

// Returns the start of each item so that the run is centred in room. Lengths 10 and 20 with
// spacing 5 in a room of 100 take 35, so they start at 32.5 and 47.5. A run longer than the room
// sticks out equally at both ends.
QList<double> centredRun(const QList<double>& lengths, double spacing, double start, double room) {
    double total = spacing * std::max<qsizetype>(0, lengths.size() - 1);
    for (double l : lengths)
        total += l;
    double pos = start + (room - total) / 2;
    QList<double> starts;
    for (double l : lengths) {
        starts << pos;
        pos += l + spacing;
    }
    return starts;
}

QFont barFont(double pixelSize, QFont::Weight weight, bool monospaced) {
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    // QFont rejects pixel sizes of 0 or less, hence the minimum of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(weight);
    return font;
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font,
                    double minScale, const QColor& color, Qt::Alignment alignment) {
    if (text.isEmpty() || rect.width() <= 0)
        return;
    const double base = font.pixelSize();
    const double width = textWidth(font, text);
    QString shown = text;
    // Text that fits is drawn as it is: measured once (meters redraw their figures often).
    if (width > rect.width()) {
        // Text 120 wide in a 90-wide rect needs 0.75; with minScale 0.8 a 20-pixel font stops at
        // 16 and the text, still about 96 wide, is elided.
        const double scale = std::max(minScale, rect.width() / width);
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(base * scale))));
        // Measured again because widths do not scale exactly with the font size.
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) > rect.width())
            shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     shown);
    painter.restore();
}

namespace {

// Words of text filled line by line into width; nothing when a word alone is wider.
std::optional<QStringList> breakLines(const QFontMetricsF& metrics, const QStringList& words,
                                      double width) {
    // Greedy filling: a word joins the last line if it fits there, otherwise it starts a new one.
    QStringList lines;
    for (const QString& word : words) {
        if (metrics.horizontalAdvance(word) > width)
            return std::nullopt;
        if (!lines.isEmpty()) {
            const QString longer = lines.last() + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                lines.last() = longer;
                continue;
            }
        }
        lines << word;
    }
    return lines;
}

} // namespace

// Rounded up to whole pixels: an 11-pixel font gives 13.2, so 14.
double SetText::lineHeight() const {
    return std::ceil(font.pixelSize() * 1.2);
}

SetText setText(QFont font, const QString& text, double width, double minPixels, int maxLines) {
    const int base = font.pixelSize();
    // The lower limit never exceeds the starting size, so the size loop runs at least once even
    // when minPixels is larger than the font.
    const int least = std::min(base, std::max(1, static_cast<int>(std::ceil(minPixels))));
    // One line first, at the largest size that fits; then as few lines as fit, largest first.
    for (int lines = 1; lines <= std::max(1, maxLines); ++lines) {
        // Fewer lines win over larger type: one line is tried down to the smallest size before two
        // lines are tried at the full size.
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int px = base; px >= least; --px) {
            font.setPixelSize(px);
            const QFontMetricsF metrics(font);
            if (lines == 1) {
                if (metrics.horizontalAdvance(text) <= width)
                    return {font, {text}, false};
                continue;
            }
            const std::optional<QStringList> broken = breakLines(metrics, words, width);
            // A break into more lines than this round allows is refused, and the next smaller size
            // is tried.
            if (broken && broken->size() <= lines)
                return {font, *broken, false};
        }
    }
    // The smallest size, as many words as fit on the lines before the last, the rest elided.
    font.setPixelSize(least);
    const QFontMetricsF metrics(font);
    QStringList lines;
    QStringList rest = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (lines.size() < maxLines - 1 && !rest.isEmpty()) {
        QString line = rest.takeFirst();
        while (!rest.isEmpty() &&
               metrics.horizontalAdvance(line + QLatin1Char(' ') + rest.first()) <= width)
            line += QLatin1Char(' ') + rest.takeFirst();
        // A single word wider than the line goes back to the rest, where the last step elides it;
        // the result then has fewer lines than allowed.
        if (metrics.horizontalAdvance(line) > width) {
            rest.prepend(line);
            break;
        }
        lines << line;
    }
    lines << metrics.elidedText(rest.join(QLatin1Char(' ')), Qt::ElideRight, width);
    return {font, lines, true};
}

void paintHoverPlate(QPainter& painter, const QRectF& rect, double radius, const QColor& tint,
                     double opacity) {
    if (opacity <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplies with the opacity already set, so a plate at 0.5 inside a painter at 0.5 comes out
    // at 0.25.
    painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
    QPainterPath plate;
    plate.addRoundedRect(rect, radius, radius);
    painter.fillPath(plate, withOpacity(tint, 0.1));
    QPainterPath edge;
    // The stroke is inset by half its width to stay inside rect, and the radius shrinks to match.
    const double r = std::max(0.0, radius - 0.5);
    edge.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    painter.strokePath(edge, QPen(withOpacity(tint, 0.52), 1));
    painter.restore();
}

} // namespace ovelin
