#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace ovelin {

// Sizes are logical pixels; fonts always get pixel sizes so they match the layout exactly.
QFont barFont(double pixelSize, QFont::Weight weight, bool monospaced = false);
// Width of text in font, in logical pixels.
double textWidth(const QFont& font, const QString& text);
// One line of text in rect: shrinks down to minScale to fit, then elides; never wraps.
void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font,
                    double minScale, const QColor& color, Qt::Alignment alignment);
// One text set in a width: on one line, shrunk to no less than minPixels; else broken at spaces
// over up to maxLines lines of one size; the last line is elided only when even that does not
// fit.
struct SetText {
    QFont font;
    QStringList lines;
    bool elided = false;
    // Lines sit this far apart: the font's pixel size and a fifth, rounded up.
    double lineHeight() const;
    double height() const { return lineHeight() * double(lines.size()); }
};
SetText setText(QFont font, const QString& text, double width, double minPixels, int maxLines);
// The shared hover plate: tint at 0.1 with a 1-pixel tint border at 0.52, faded by opacity.
void paintHoverPlate(QPainter& painter, const QRectF& rect, double radius, const QColor& tint,
                     double opacity);
QColor withOpacity(QColor color, double opacity);
// Start positions of items of the given lengths along one axis, with spacing between them,
// centred as a run in [start, start + room).
QList<double> centredRun(const QList<double>& lengths, double spacing, double start, double room);

// The smallest text side-bar tiles draw.
inline constexpr double kReadablePixels = 9;

// The grey of secondary text on widget tiles.
inline const QColor kTileSecondaryText{174, 182, 198};

} // namespace ovelin
