/*
 * Turns a display's preferences into the colours and the background plate of its bar. Colours
 * written as hex text, in the configuration or the theme's palette, are parsed on each call, with
 * a fixed colour standing in when parsing gives nothing. The palette also decides corner radius,
 * sheen and whether there is a plate at all. Nothing is kept between calls.
 */
#include "bar/ThemeRail.h"

#include "bar/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ovelin {

namespace {
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}
} // namespace

QColor tintColor(const DockDisplayPreferences& config) {
    return toQColor(parseHexColor(config.tintHex, 1), Qt::white);
}

// Works on its own copy, so the caller's preferences stay as they are and fields other than these
// four pass through. With graphite the white tint also becomes the plate's edge.
DockDisplayPreferences highContrastLook(DockDisplayPreferences config) {
    config.theme = DockTheme::graphite;
    config.backgroundHex = QStringLiteral("000000");
    config.backgroundOpacity = 1;
    config.tintHex = QStringLiteral("FFFFFF");
    return config;
}

bool isFloating(const DockDisplayPreferences& config) {
    return palette(config.theme).floating;
}

QColor widgetBorderColor(const DockDisplayPreferences& config) {
    const DockTheme theme = config.theme.value_or(DockTheme::graphite);
    if (theme == DockTheme::graphite)
        return withAlpha(tintColor(config), 0.17);
    const Palette& p = palette(theme);
    // The 0.2 appears twice because the fallback is returned as given and must carry its own
    // alpha.
    return toQColor(parseHexColor(QString::fromLatin1(p.widgetEdge), 0.2),
                    withAlpha(Qt::white, 0.2));
}

void paintThemeRail(QPainter& painter, const QRectF& rect, const DockDisplayPreferences& config) {
    const Palette& p = palette(config.theme);
    // Returns before save(), so the painter is untouched when there is no plate to draw.
    if (p.floating || rect.isEmpty())
        return;
    const DockTheme theme = config.theme.value_or(DockTheme::graphite);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, p.corner, p.corner);

    const QColor fallback = QColor::fromRgbF(0.1f, 0.12f, 0.16f);
    // Unreadable background text still gives a dark plate at the configured opacity, limited to
    // the range alpha accepts: 1.4 becomes 1.
    const QColor fill =
        toQColor(parseHexColor(config.backgroundHex, config.backgroundOpacity),
                 withAlpha(fallback, std::clamp(config.backgroundOpacity, 0.0, 1.0)));
    painter.fillPath(shape, fill);
    if (p.sheen > 0) {
        QLinearGradient sheen(rect.topLeft(), rect.bottomLeft());
        sheen.setColorAt(0, withAlpha(Qt::white, p.sheen));
        sheen.setColorAt(1, withAlpha(Qt::white, 0));
        painter.fillPath(shape, sheen);
    }

    // Parsed fully opaque because each border stop below sets its own alpha.
    const QColor edge = theme == DockTheme::graphite
                            ? tintColor(config)
                            : toQColor(parseHexColor(QString::fromLatin1(p.edge), 1), Qt::white);
    QLinearGradient border(rect.topLeft(), rect.bottomRight());
    border.setColorAt(0, withAlpha(edge, p.edgeStrength));
    border.setColorAt(0.5, withAlpha(edge, 0.07));
    border.setColorAt(1, withAlpha(edge, 0.18));
    // A 1-pixel stroke inside the edge: stroke the shape inset by half a pixel.
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath innerShape;
    // The radius shrinks with the inset so the stroke follows the plate's curve; a square corner
    // would give -0.5 and is held at 0.
    const double r = std::max(0.0, p.corner - 0.5);
    innerShape.addRoundedRect(inner, r, r);
    painter.strokePath(innerShape, QPen(QBrush(border), 1));
    // A light plate would vanish on a light wallpaper where the gradient edge fades: it gets a
    // steady outline in the edge colour all round.
    if (fill.lightnessF() > 0.75 && fill.alphaF() > 0.5)
        painter.strokePath(innerShape, QPen(withAlpha(edge, 0.5), 1));
    painter.restore();
}

} // namespace ovelin
