/*
 * Paints a small fixed picture of a dock in a given theme. paintEvent() lays down a backdrop, then
 * the theme's plate through paintThemeRail(), then three chips on top. The plate's settings come
 * from sampleConfiguration() and the chip colours from the same theme palette, so no display's
 * preferences are read.
 */
#include "settings/DockThemePreview.h"

#include "bar/Symbols.h"
#include "bar/ThemeRail.h"
#include "model/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace ovelin {

namespace {

QColor hexColor(const char* hex, double opacity, const QColor& fallback) {
    return toQColor(parseHexColor(QString::fromLatin1(hex), opacity), fallback);
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// Fills a rounded chip and centres the symbol on it. The pixmap is requested for the given pixel
// ratio and its whole pixel area is mapped onto symbolSize logical units; a symbol of 10 in a 17
// wide chip leaves 3.5 on each side.
void drawChip(QPainter& p, const QRectF& frame, double corner, const QColor& chip, Symbol symbol,
              int symbolSize, const QColor& symbolColor, qreal dpr) {
    QPainterPath path;
    path.addRoundedRect(frame, corner, corner);
    p.fillPath(path, chip);
    const QPixmap glyph = symbolPixmap(symbol, symbolColor, symbolSize, dpr);
    const QRectF target(frame.center().x() - symbolSize / 2.0,
                        frame.center().y() - symbolSize / 2.0, symbolSize, symbolSize);
    p.drawPixmap(target, glyph, QRectF(glyph.rect()));
}

} // namespace

DockThemePreview::DockThemePreview(DockTheme theme, QWidget* parent)
    : QWidget(parent), theme_(theme) {
    // Mouse events pass through to the widget beneath, so a click on the preview reaches whatever
    // contains it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setMinimumHeight(40);
}

DockDisplayPreferences DockThemePreview::sampleConfiguration(DockTheme theme) {
    // The namespace is spelled out because a plain palette() would find QWidget::palette() first.
    // Fields not set below keep the defaults of DockDisplayPreferences.
    const Palette& pal = ovelin::palette(theme);
    DockDisplayPreferences config;
    config.theme = theme;
    config.tintHex = QString::fromLatin1(pal.tint);
    config.backgroundHex = QString::fromLatin1(pal.background);
    config.backgroundOpacity = pal.opacity;
    return config;
}

void DockThemePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    QPainterPath boxPath;
    boxPath.addRoundedRect(box, 6, 6);
    p.fillPath(boxPath, QColor::fromRgbF(0.20f, 0.22f, 0.29f));

    const Palette& pal = ovelin::palette(theme_);
    const QColor tint = hexColor(pal.tint, 1, Qt::white);
    const QColor widget = hexColor(pal.widget, 1, Qt::black);

    // Chips 17 + 23 + 14 wide, 4 apart, 5 of padding each side; the strip is 27 high.
    const double stripWidth = 5 + 17 + 4 + 23 + 4 + 14 + 5;
    // The strip is 72 wide, equal to the width in minimumSizeHint(). In an 80 by 40 widget it
    // starts at x 4 and y 6.5, and the chips start at x 9, 30 and 57.
    const QRectF strip(box.center().x() - stripWidth / 2, box.center().y() - 27 / 2.0, stripWidth,
                       27);
    paintThemeRail(p, strip, sampleConfiguration(theme_));

    const qreal dpr = devicePixelRatioF();
    const double cy = strip.center().y();
    double x = strip.left() + 5;
    drawChip(p, QRectF(x, cy - 8.5, 17, 17), 5, QColor::fromRgbF(0.22f, 0.42f, 0.70f),
             Symbol::gridFilled, 10, QColor::fromRgbF(0.8f, 0.94f, 1.0f), dpr);
    x += 17 + 4;
    drawChip(p, QRectF(x, cy - 8, 23, 16), 4, widget, Symbol::activity, 9,
             QColor::fromRgbF(0.53f, 0.81f, 0.70f), dpr);
    x += 23 + 4;
    // A floating theme gives this chip the same solid colour as the middle one; other themes get
    // the tint at a tenth of full opacity.
    drawChip(p, QRectF(x, cy - 7, 14, 14), 4, pal.floating ? widget : withAlpha(tint, 0.1),
             Symbol::home, 9, tint, dpr);
}

} // namespace ovelin
