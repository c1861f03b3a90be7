/*
 * Turns a symbol and a colour into a pixmap or icon. symbolPixmap() first asks renderThemed() for
 * an installed icon under the names listed in kSymbols and recolours it; when none can be
 * rendered, drawFallbackSymbol() runs the Glyph method from the same table row. The glyph methods
 * share one painter and expect it without a pen, with a solid brush and scaled to a 16-unit grid.
 * Methods that switch to outlines either put that state back before filling again or leave it to
 * the final restore().
 */
#include "bar/Symbols.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace ovelin {

// The alpha is clamped because QColor accepts only 0 to 1, while the colour components are passed
// on as they are.
QColor toQColor(const ColorValue& color) {
    QColor c(color.red, color.green, color.blue);
    c.setAlphaF(static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
    return c;
}

QColor toQColor(const std::optional<ColorValue>& color, const QColor& fallback) {
    return color ? toQColor(*color) : fallback;
}

namespace {

// Adwaita keeps scalable symbolic icons in per-context folders.
QString adwaitaFile(const QString& name) {
    static constexpr const char* kContexts[] = {"actions",   "places",  "status",
                                                "mimetypes", "emblems", "categories",
                                                "apps",      "devices", "legacy"};
    for (const QString& base : QIcon::themeSearchPaths()) {
        for (const char* context : kContexts) {
            const QString file = QStringLiteral("%1/Adwaita/scalable/%2/%3.svg")
                                     .arg(base, QLatin1String(context), name);
            if (QFileInfo::exists(file))
                return file;
        }
    }
    return {};
}

// SourceIn keeps the image's alpha as a mask and takes the colour from the fill, so the icon's own
// colours vanish. A translucent colour scales the mask's alpha, and the image must be transparent
// outside the shape.
void tint(QImage& image, const QColor& color) {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
}

// Renders the first installed icon of names into image; false when none is installed.
bool renderThemed(const QStringList& names, QImage& image) {
    const int side = image.width();
    for (const QString& name : names) {
        if (QIcon::hasThemeIcon(name)) {
            const QIcon icon = QIcon::fromTheme(name);
            const QPixmap pm = icon.pixmap(QSize(side, side), 1.0);
            // A theme can claim the name and still deliver no picture; the next name is tried
            // then.
            if (pm.isNull())
                continue;
            QPainter p(&image);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The pixmap may be smaller than asked for or not square. For a side of 24, a 16 by 12
            // picture is scaled to 24 by 18 and placed at (0, 3).
            const QSize s = pm.size().scaled(side, side, Qt::KeepAspectRatio);
            p.drawPixmap(
                QRect((side - s.width()) / 2, (side - s.height()) / 2, s.width(), s.height()), pm);
            return true;
        }
        const QString file = adwaitaFile(name);
        if (file.isEmpty())
            continue;
        QSvgRenderer renderer(file);
        if (!renderer.isValid())
            continue;
        QPainter p(&image);
        renderer.render(&p, QRectF(0, 0, side, side));
        return true;
    }
    return false;
}

// Three circles and a base rectangle that overlap; the winding fill merges them, where the default
// odd-even rule would leave holes. At scale 1 without offset the cloud spans 1 to 15 across and 1
// to 10 down, which leaves the grid's lower part for rain or snow.
QPainterPath cloudPath(double dx, double dy, double k) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(dx + 1 * k, dy + 4 * k, 6 * k, 6 * k));
    path.addEllipse(QRectF(dx + 4 * k, dy + 1 * k, 7.5 * k, 7.5 * k));
    path.addEllipse(QRectF(dx + 9 * k, dy + 4 * k, 6 * k, 6 * k));
    path.addRect(QRectF(dx + 4 * k, dy + 6 * k, 8 * k, 4 * k));
    return path;
}

// Four tips at distance r from c, joined by curves whose control points lie waist away on both
// axes; a smaller waist pulls the sides further in and makes the tips sharper.
QPainterPath star(QPointF c, double r, double waist) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + waist, c.y() - waist, c.x() + r, c.y());
    path.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + r);
    path.quadTo(c.x() - waist, c.y() + waist, c.x() - r, c.y());
    path.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - r);
    return path;
}

// What a drawn glyph paints with, on a 16-unit grid: the colour as fill, a round pen for lines.
struct Glyph {
    QPainter& painter;
    QColor color;
    // Initialised from color, so it has to be declared after it. Methods may change the width or
    // cap freely, because drawFallbackSymbol() makes a new Glyph for each symbol.
    QPen pen{color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};

    void stroke(const QPainterPath& path) { painter.strokePath(path, pen); }
    // Joins the points in order; close adds the last side back to the first point, which a stroked
    // outline would otherwise lack.
    static QPainterPath poly(std::initializer_list<QPointF> points, bool close) {
        QPainterPath path;
        bool first = true;
        for (QPointF pt : points) {
            if (first)
                path.moveTo(pt);
            else
                path.lineTo(pt);
            first = false;
        }
        if (close)
            path.closeSubpath();
        return path;
    }
    // Relies on the brush set by the caller, and dy moves the cloud down the grid.
    void cloudWith(double dy) { painter.drawPath(cloudPath(0, dy, 1)); }

    void home();
    void downloads();
    void down();
    void up();
    void trash();
    void play();
    void pause();
    void previous();
    void next();
    void reset();
    void music();
    void calendar();
    void checklist();
    void clear();
    void partlyCloudy();
    void overcast();
    void fog();
    void drizzle();
    void rain();
    void snow();
    void storm();
    void breakCup();
    void timer();
    void activity();
    void dock();
    void sparkles();
    void gear();
    void palette();
    void grid(bool filled);
    void gridOutline() { grid(false); }
    void gridFilled() { grid(true); }
};

// One row of the table. Names left out of an initialiser are null, and symbolIconNames() skips
// them.
struct SymbolEntry {
    Symbol symbol;
    const char* names[2]; // freedesktop icons, Adwaita's first; none where no icon means it
    void (Glyph::*draw)();
};

// The one table: each symbol's freedesktop symbolic icons and its drawn stand-in.
constexpr SymbolEntry kSymbols[] = {
    {Symbol::home, {"user-home-symbolic", "go-home-symbolic"}, &Glyph::home},
    {Symbol::downloads, {"folder-download-symbolic", "go-bottom-symbolic"}, &Glyph::downloads},
    {Symbol::down, {"go-down-symbolic"}, &Glyph::down},
    {Symbol::up, {"go-up-symbolic"}, &Glyph::up},
    {Symbol::trash, {"user-trash-symbolic"}, &Glyph::trash},
    {Symbol::play, {"media-playback-start-symbolic"}, &Glyph::play},
    {Symbol::pause, {"media-playback-pause-symbolic"}, &Glyph::pause},
    {Symbol::previous, {"media-skip-backward-symbolic"}, &Glyph::previous},
    {Symbol::next, {"media-skip-forward-symbolic"}, &Glyph::next},
    {Symbol::reset, {"object-rotate-left-symbolic", "edit-undo-symbolic"}, &Glyph::reset},
    {Symbol::music, {"emblem-music-symbolic", "audio-x-generic-symbolic"}, &Glyph::music},
    {Symbol::calendar, {"x-office-calendar-symbolic"}, &Glyph::calendar},
    {Symbol::checklist,
     {"view-list-bullet-symbolic", "checkbox-checked-symbolic"},
     &Glyph::checklist},
    {Symbol::clear, {"weather-clear-symbolic"}, &Glyph::clear},
    {Symbol::partlyCloudy, {"weather-few-clouds-symbolic"}, &Glyph::partlyCloudy},
    {Symbol::overcast, {"weather-overcast-symbolic"}, &Glyph::overcast},
    {Symbol::fog, {"weather-fog-symbolic"}, &Glyph::fog},
    {Symbol::drizzle, {"weather-showers-scattered-symbolic"}, &Glyph::drizzle},
    {Symbol::rain, {"weather-showers-symbolic"}, &Glyph::rain},
    {Symbol::snow, {"weather-snow-symbolic"}, &Glyph::snow},
    {Symbol::storm, {"weather-storm-symbolic"}, &Glyph::storm},
    // No freedesktop icon has these meanings: the drawn glyphs stand in.
    {Symbol::breakCup, {}, &Glyph::breakCup},
    {Symbol::timer, {}, &Glyph::timer},
    {Symbol::activity, {}, &Glyph::activity},
    {Symbol::dock, {}, &Glyph::dock},
    {Symbol::sparkles, {}, &Glyph::sparkles},
    {Symbol::gear, {"emblem-system-symbolic", "preferences-system-symbolic"}, &Glyph::gear},
    {Symbol::palette,
     {"applications-graphics-symbolic", "preferences-color-symbolic"},
     &Glyph::palette},
    {Symbol::grid, {"view-grid-symbolic", "view-app-grid-symbolic"}, &Glyph::gridOutline},
    {Symbol::gridFilled, {"view-app-grid-symbolic", "view-grid-symbolic"}, &Glyph::gridFilled},
};

// Every symbol passed in needs a row in kSymbols: the assertion is compiled out of release builds,
// and the search result is dereferenced either way. A new Symbol value therefore goes into the
// table as well.
const SymbolEntry& entryFor(Symbol symbol) {
    const auto entry = std::find_if(std::begin(kSymbols), std::end(kSymbols),
                                    [&](const SymbolEntry& e) { return e.symbol == symbol; });
    Q_ASSERT(entry != std::end(kSymbols));
    return *entry;
}

// One closed outline; the points between x 6.5 and 9.5 step up to 10.5 and so cut the doorway out
// of the wall.
void Glyph::home() {
    painter.drawPath(poly({{8, 1.5},
                           {15, 8},
                           {13, 8},
                           {13, 14.5},
                           {9.5, 14.5},
                           {9.5, 10.5},
                           {6.5, 10.5},
                           {6.5, 14.5},
                           {3, 14.5},
                           {3, 8},
                           {1, 8}},
                          true));
}

// The shaft ends at 11, where the two sides of the arrowhead meet, with the tray line clear below
// it at 14.
void Glyph::downloads() {
    stroke(poly({{8, 2}, {8, 11}}, false));
    stroke(poly({{4, 7}, {8, 11}, {12, 7}}, false));
    stroke(poly({{3, 14}, {13, 14}}, false));
}

void Glyph::down() {
    stroke(poly({{8, 2}, {8, 14}}, false));
    stroke(poly({{3.5, 9.5}, {8, 14}, {12.5, 9.5}}, false));
}

void Glyph::up() {
    stroke(poly({{8, 14}, {8, 2}}, false));
    stroke(poly({{3.5, 6.5}, {8, 2}, {12.5, 6.5}}, false));
}

// Lid, handle and a body that narrows from 10 units at the top to 8 at the bottom; the gap between
// lid and body separates them in a single colour.
void Glyph::trash() {
    painter.drawRect(QRectF(1.5, 3, 13, 1.8));
    painter.drawRect(QRectF(6, 1.2, 4, 1.8));
    painter.drawPath(poly({{3, 5.5}, {13, 5.5}, {12, 15}, {4, 15}}, true));
}

void Glyph::play() {
    painter.drawPath(poly({{4, 2}, {14, 8}, {4, 14}}, true));
}

void Glyph::pause() {
    painter.drawRoundedRect(QRectF(3.5, 2, 3, 12), 0.8, 0.8);
    painter.drawRoundedRect(QRectF(9.5, 2, 3, 12), 0.8, 0.8);
}

// Two triangles that touch at x 8; next() is the same shape mirrored about that line.
void Glyph::previous() {
    painter.drawPath(poly({{8, 3}, {1, 8}, {8, 13}}, true));
    painter.drawPath(poly({{15, 3}, {8, 8}, {15, 13}}, true));
}

void Glyph::next() {
    painter.drawPath(poly({{8, 3}, {15, 8}, {8, 13}}, true));
    painter.drawPath(poly({{1, 3}, {8, 8}, {1, 13}}, true));
}

// Angles run counter-clockwise from three o'clock, so the arc goes from 100 degrees by 280 to 20
// and leaves its gap at the upper right. Without arcMoveTo(), arcTo() would first draw a line from
// the origin. The arrowhead sits at the arc's start and points left.
void Glyph::reset() {
    QPainterPath arc;
    arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 100);
    arc.arcTo(QRectF(2.5, 2.5, 11, 11), 100, 280);
    stroke(arc);
    painter.drawPath(poly({{8.8, 0.6}, {8.8, 5.6}, {5, 3.1}}, true));
}

void Glyph::music() {
    painter.drawEllipse(QRectF(2.5, 10, 6, 4.5));
    painter.drawRect(QRectF(7, 2, 1.6, 10.5));
    painter.drawPath(poly({{7, 2}, {13.5, 1}, {13.5, 4}, {8.6, 5}}, true));
}

// The frame is drawn as an outline, then pen and brush are swapped back: the header and the two
// day marks are fills and would otherwise come out hollow.
void Glyph::calendar() {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1.5));
    painter.drawRoundedRect(QRectF(1.75, 2.75, 12.5, 11.5), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRectF(1.75, 2.75, 12.5, 3.5));
    painter.drawRect(QRectF(4.5, 8.5, 2, 2));
    painter.drawRect(QRectF(9.5, 8.5, 2, 2));
}

// Rows at y 3, 8 and 13, each with a tick whose lowest point lies 1.3 below the row's line.
void Glyph::checklist() {
    for (int row = 0; row < 3; ++row) {
        const double y = 3 + row * 5;
        stroke(poly({{1.5, y}, {2.8, y + 1.3}, {4.8, y - 1.2}}, false));
        stroke(poly({{7.5, y}, {14.5, y}}, false));
    }
}

// A disc of radius 3.5 with eight rays, one every 45 degrees, from 5.5 to 7 units off the centre.
// The first runs from (13.5, 8) to (15, 8), which leaves room for its round cap inside the grid.
void Glyph::clear() {
    painter.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    pen.setWidthF(1.5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        stroke(poly({{8 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a)},
                     {8 + 7 * std::cos(a), 8 + 7 * std::sin(a)}},
                    false));
    }
}

void Glyph::partlyCloudy() {
    painter.drawEllipse(QRectF(1, 1, 6, 6));
    pen.setWidthF(1.2);
    // Only the rays from 135 to 315 degrees, measured clockwise as y grows downwards: lower left,
    // left, upper left, top and upper right. The others would run towards the cloud.
    for (int i = 3; i < 8; ++i) {
        const double a = i * M_PI / 4;
        stroke(poly({{4 + 4.2 * std::cos(a), 4 + 4.2 * std::sin(a)},
                     {4 + 5.3 * std::cos(a), 4 + 5.3 * std::sin(a)}},
                    false));
    }
    painter.drawPath(cloudPath(1.5, 4.5, 0.9));
}

// Moved down by 2.5, the cloud spans 3.5 to 12.5 and stands in the middle of the grid.
void Glyph::overcast() {
    cloudWith(2.5);
}

void Glyph::fog() {
    cloudWith(0);
    stroke(poly({{2, 12}, {14, 12}}, false));
    stroke(poly({{4, 15}, {12, 15}}, false));
}

void Glyph::drizzle() {
    cloudWith(0);
    for (double x : {4.0, 8.0, 12.0})
        painter.drawEllipse(QPointF(x, 13.5), 1, 1);
}

// Each streak falls 3 units and drifts 1.2 to the left, with a thinner pen so the three stay
// apart.
void Glyph::rain() {
    cloudWith(0);
    pen.setWidthF(1.4);
    for (double x : {5.0, 8.5, 12.0})
        stroke(poly({{x, 12}, {x - 1.2, 15}}, false));
}

// The second row is shifted by 2 to stagger the flakes; its last one ends at 14 + 0.9, still
// inside the grid.
void Glyph::snow() {
    cloudWith(0);
    for (double x : {4.0, 8.0, 12.0}) {
        painter.drawEllipse(QPointF(x, 12.5), 1.1, 1.1);
        painter.drawEllipse(QPointF(x + 2, 15), 0.9, 0.9);
    }
}

void Glyph::storm() {
    cloudWith(0);
    painter.drawPath(
        poly({{8.5, 10}, {6, 13.2}, {8, 13.2}, {7, 16}, {10.5, 12}, {8.5, 12}, {9.5, 10}}, true));
    // Narrower than the default so the two streaks stay lighter than the bolt between them.
    pen.setWidthF(1.3);
    stroke(poly({{4, 11.5}, {3.2, 14}}, false));
    stroke(poly({{13, 11.5}, {12.2, 14}}, false));
}

void Glyph::breakCup() {
    painter.drawPath(poly({{2.5, 3.5}, {12, 3.5}, {11, 11}, {3.5, 11}}, true));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1.5));
    // The handle is a ring that begins at 10.5, inside the cup's right wall, so the two join
    // without a gap.
    painter.drawEllipse(QRectF(10.5, 4.5, 4, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(1, 12.5, 14, 1.8), 0.9, 0.9);
}

void Glyph::timer() {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1.6));
    painter.drawEllipse(QRectF(2.2, 3.2, 11.6, 11.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRectF(6.5, 0.6, 3, 1.6));
    // The hand starts at (8, 9), the centre of the ring, and points straight up; stroke() uses the
    // glyph's own pen, not the painter's.
    stroke(poly({{8, 9}, {8, 5.5}}, false));
}

void Glyph::activity() {
    pen.setWidthF(1.5);
    stroke(
        poly({{1, 8}, {4, 8}, {5.5, 4}, {7.5, 13}, {9.5, 2.5}, {11, 9}, {12, 8}, {15, 8}}, false));
}

// An outlined screen with a filled bar near its lower edge; the fill needs the pen removed and the
// brush set again.
void Glyph::dock() {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1.5));
    painter.drawRoundedRect(QRectF(1.75, 2.75, 12.5, 10.5), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(4, 9.5, 8, 2), 1, 1);
}

void Glyph::sparkles() {
    painter.drawPath(star(QPointF(6.5, 9), 6, 1.2));
    painter.drawPath(star(QPointF(12.5, 3.5), 3, 0.6));
}

void Glyph::gear() {
    QPainterPath gear;
    // With the odd-even rule the inner circle becomes the hole in the hub.
    gear.setFillRule(Qt::OddEvenFill);
    gear.addEllipse(QPointF(8, 8), 5, 5);
    gear.addEllipse(QPointF(8, 8), 2.2, 2.2);
    painter.drawPath(gear);
    pen.setWidthF(2.4);
    // Flat caps give the teeth square ends. Round ones would add half the width, 1.2, to the outer
    // radius of 7 and pass the grid's edge. The teeth start at 4.5, inside the disc of radius 5,
    // so no seam shows.
    pen.setCapStyle(Qt::FlatCap);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        stroke(poly({{8 + 4.5 * std::cos(a), 8 + 4.5 * std::sin(a)},
                     {8 + 7 * std::cos(a), 8 + 7 * std::sin(a)}},
                    false));
    }
}

void Glyph::palette() {
    QPainterPath palette;
    // The odd-even rule punches the four small circles out of the oval; circles that overlapped
    // each other would be filled again there.
    palette.setFillRule(Qt::OddEvenFill);
    palette.addEllipse(QRectF(1, 2, 14, 12));
    palette.addEllipse(QPointF(5, 6), 1.3, 1.3);
    palette.addEllipse(QPointF(9, 5), 1.3, 1.3);
    palette.addEllipse(QPointF(11.5, 8.5), 1.3, 1.3);
    palette.addEllipse(QPointF(5.5, 10.5), 1.6, 1.6);
    painter.drawPath(palette);
}

// The filled form uses the brush and missing pen the caller set up; the outline form replaces
// both. Squares 5.5 wide at 1.5 and 9 leave 2 units between them.
void Glyph::grid(bool filled) {
    if (!filled) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1.3));
    }
    for (double x : {1.5, 9.0})
        for (double y : {1.5, 9.0})
            painter.drawRoundedRect(QRectF(x, y, 5.5, 5.5), 1.3, 1.3);
}

} // namespace

QStringList symbolIconNames(Symbol symbol) {
    QStringList names;
    for (const char* name : entryFor(symbol).names) {
        if (name)
            names << QLatin1String(name);
    }
    return names;
}

// Uses the largest centred square, so nothing is stretched: a rect 32 by 24 at the origin gives a
// side of 24, an offset of 4 to the right and a scale of 1.5. save() and restore() keep the
// scaling, pen and brush from reaching the caller's later drawing.
void drawFallbackSymbol(QPainter& painter, const QRectF& rect, Symbol symbol, const QColor& color) {
    // Glyphs are drawn on a 16-unit grid scaled to rect.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(rect.width(), rect.height());
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    Glyph glyph{painter, color};
    (glyph.*entryFor(symbol).draw)();
    painter.restore();
}

QPixmap symbolPixmap(Symbol symbol, const QColor& color, int px, qreal dpr) {
    // Rounded to device pixels: 17 at a dpr of 1.25 is 21.25 and becomes 21. At least 1, as an
    // empty image could not be painted on.
    const int side = std::max(1, static_cast<int>(std::lround(px * dpr)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and both the blending and the tint need a clear ground.
    image.fill(Qt::transparent);
    // Only a themed icon is tinted. A drawn glyph already has the colour, and a second pass would
    // apply a translucent colour's alpha twice.
    if (renderThemed(symbolIconNames(symbol), image)) {
        tint(image, color);
    } else {
        QPainter p(&image);
        drawFallbackSymbol(p, QRectF(0, 0, side, side), symbol, color);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Set after the painting, which worked in device pixels; from here on the pixmap counts as
    // about px units wide.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Carries several sizes because QIcon scales its pixmaps down to fit but not up; each is rendered
// on its own at a ratio of 1.
QIcon symbolIcon(Symbol symbol, const QColor& color) {
    QIcon icon;
    for (int px : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(symbolPixmap(symbol, color, px, 1.0));
    return icon;
}

} // namespace ovelin
