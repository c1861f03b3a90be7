/*
 * Turns a symbol name into a coloured pixmap or icon. symbolPixmap looks the name up in one static
 * table, tries the icon names found there in the current theme and in Adwaita's SVG folders, and
 * recolours the first image it gets. When that yields nothing it paints a vector glyph, already in
 * the right colour, into the same transparent image. symbolIcon repeats this for a set of sizes.
 * No result is kept between calls, so each one pays for the lookup and the rendering again.
 */
#include "bar/Symbols.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

namespace ovelin {

// The channels go to QColor unchecked and must lie in 0 to 255, or the colour is invalid. Alpha is
// clamped first because setAlphaF accepts 0 to 1: an alpha of 1.5 becomes fully opaque.
QColor toQColor(const ColorValue& color) {
    QColor c(color.red, color.green, color.blue);
    c.setAlphaF(static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
    return c;
}

// The fallback comes back untouched, with its own alpha, so a caller that wants a translucent
// fallback has to build it that way.
QColor toQColor(const std::optional<ColorValue>& color, const QColor& fallback) {
    return color ? toQColor(*color) : fallback;
}

namespace {

// The names stand in order of preference and unused slots are nullptr. An entry whose slots are
// all nullptr is still a known symbol, one that goes straight to the drawn glyph.
struct SymbolEntry {
    const char* symbol;
    const char* names[3];
};

// The one table from symbol names to freedesktop symbolic icons (Adwaita names first).
constexpr SymbolEntry kSymbols[] = {
    {"house", {"user-home-symbolic", "go-home-symbolic", nullptr}},
    {"arrow.down.to.line", {"folder-download-symbolic", "go-bottom-symbolic", nullptr}},
    {"trash", {"user-trash-symbolic", nullptr, nullptr}},
    {"arrow.up", {"go-up-symbolic", nullptr, nullptr}},
    {"arrow.down", {"go-down-symbolic", nullptr, nullptr}},
    {"arrow.counterclockwise", {"object-rotate-left-symbolic", "edit-undo-symbolic", nullptr}},
    {"play.fill", {"media-playback-start-symbolic", nullptr, nullptr}},
    {"pause.fill", {"media-playback-pause-symbolic", nullptr, nullptr}},
    {"backward.fill", {"media-skip-backward-symbolic", nullptr, nullptr}},
    {"forward.fill", {"media-skip-forward-symbolic", nullptr, nullptr}},
    {"music.note", {"emblem-music-symbolic", "audio-x-generic-symbolic", nullptr}},
    {"calendar", {"x-office-calendar-symbolic", nullptr, nullptr}},
    {"checklist", {"view-list-bullet-symbolic", "checkbox-checked-symbolic", nullptr}},
    {"sun.max.fill", {"weather-clear-symbolic", nullptr, nullptr}},
    {"cloud.sun.fill", {"weather-few-clouds-symbolic", nullptr, nullptr}},
    {"cloud.sun", {"weather-few-clouds-symbolic", nullptr, nullptr}},
    {"cloud.fill", {"weather-overcast-symbolic", nullptr, nullptr}},
    {"cloud.fog.fill", {"weather-fog-symbolic", nullptr, nullptr}},
    {"cloud.drizzle.fill", {"weather-showers-scattered-symbolic", nullptr, nullptr}},
    {"cloud.rain.fill", {"weather-showers-symbolic", nullptr, nullptr}},
    {"cloud.snow.fill", {"weather-snow-symbolic", nullptr, nullptr}},
    {"cloud.bolt.rain.fill", {"weather-storm-symbolic", nullptr, nullptr}},
    // No freedesktop icon has these meanings: the drawn glyphs stand in.
    {"cup.and.saucer.fill", {nullptr, nullptr, nullptr}},
    {"timer", {nullptr, nullptr, nullptr}},
    {"waveform.path.ecg", {nullptr, nullptr, nullptr}},
    {"dock.rectangle", {nullptr, nullptr, nullptr}},
    {"sparkles", {nullptr, nullptr, nullptr}},
    {"gearshape", {"emblem-system-symbolic", "preferences-system-symbolic", nullptr}},
    {"paintpalette", {"applications-graphics-symbolic", "preferences-color-symbolic", nullptr}},
    {"square.grid.2x2", {"view-grid-symbolic", "view-app-grid-symbolic", nullptr}},
    {"square.grid.2x2.fill", {"view-app-grid-symbolic", "view-grid-symbolic", nullptr}},
};

// Exact, case-sensitive match by linear scan. The pointer refers to the static table, so it stays
// valid and nobody has to free it.
const SymbolEntry* findSymbol(const QString& symbol) {
    for (const auto& entry : kSymbols) {
        if (symbol == QLatin1String(entry.symbol))
            return &entry;
    }
    return nullptr;
}

// Adwaita keeps scalable symbolic icons in per-context folders.
QString adwaitaFile(const QString& name) {
    // The order decides which file wins when two folders hold the same icon name.
    static constexpr const char* kContexts[] = {"actions",   "places",  "status",
                                                "mimetypes", "emblems", "categories",
                                                "apps",      "devices", "legacy"};
    // The search path is the outer loop: an icon in any folder of an earlier path beats one in a
    // later path.
    for (const QString& base : QIcon::themeSearchPaths()) {
        for (const char* context : kContexts) {
            // With base "/usr/share/icons", "user-trash-symbolic" is found as
            // /usr/share/icons/Adwaita/scalable/places/user-trash-symbolic.svg. The three values
            // are substituted in one pass, so a percent sign in a path is not taken for a
            // placeholder.
            const QString file = QStringLiteral("%1/Adwaita/scalable/%2/%3.svg")
                                     .arg(base, QLatin1String(context), name);
            if (QFileInfo::exists(file))
                return file;
        }
    }
    // An empty string means not found, which renderThemed tests with isEmpty.
    return {};
}

// Replaces the colours already in the image but keeps its shape. SourceIn multiplies the new
// colour by the alpha that is there: a half-covered edge pixel filled with an opaque colour stays
// half transparent, and transparent pixels stay transparent.
void tint(QImage& image, const QColor& color) {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
}

// Renders the first installed icon of names into image; false when none is installed.
bool renderThemed(const QStringList& names, QImage& image) {
    // The image must be square: its width serves as both dimensions below.
    const int side = image.width();
    // Both sources are tried for one name before the next name, so a preferred name found in
    // Adwaita's folders beats a second choice that the current theme has.
    for (const QString& name : names) {
        if (QIcon::hasThemeIcon(name)) {
            const QIcon icon = QIcon::fromTheme(name);
            // The ratio is 1.0 because side already counts device pixels; applying the screen's
            // ratio here would scale twice.
            const QPixmap pm = icon.pixmap(QSize(side, side), 1.0);
            // Skipping before a painter is opened leaves the image transparent for the next name
            // or for the drawn glyph.
            if (pm.isNull())
                continue;
            QPainter p(&image);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // A theme may return a pixmap smaller than requested or not square. It is scaled to
            // fit and centred: 24x16 in a side of 48 becomes 48x32, drawn at (0, 16 / 2) = (0, 8).
            const QSize s = pm.size().scaled(side, side, Qt::KeepAspectRatio);
            p.drawPixmap(
                QRect((side - s.width()) / 2, (side - s.height()) / 2, s.width(), s.height()), pm);
            return true;
        }
        const QString file = adwaitaFile(name);
        if (file.isEmpty())
            continue;
        QSvgRenderer renderer(file);
        // An SVG that cannot be parsed counts as not installed and the next name is tried.
        if (!renderer.isValid())
            continue;
        QPainter p(&image);
        renderer.render(&p, QRectF(0, 0, side, side));
        return true;
    }
    return false;
}

// Three circles and a rectangle that joins their lower halves. With k = 1 the cloud covers x from
// dx + 1 to dx + 15 and y from dy + 1 to dy + 10, which callers use to place it on the glyph grid.
QPainterPath cloudPath(double dx, double dy, double k) {
    QPainterPath path;
    // The parts overlap; with the default odd-even rule the overlaps would show as holes.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(dx + 1 * k, dy + 4 * k, 6 * k, 6 * k));
    path.addEllipse(QRectF(dx + 4 * k, dy + 1 * k, 7.5 * k, 7.5 * k));
    path.addEllipse(QRectF(dx + 9 * k, dy + 4 * k, 6 * k, 6 * k));
    path.addRect(QRectF(dx + 4 * k, dy + 6 * k, 8 * k, 4 * k));
    return path;
}

// A four-pointed star with tips at distance r from c and sides curved inwards. A smaller waist
// gives thinner points. For r = 6 and waist = 1.2 the middle of a side lies 0.25 * 6 + 0.5 * 1.2 =
// 2.1 from the centre on both axes, where a straight side would lie at 3.
QPainterPath star(QPointF c, double r, double waist) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + waist, c.y() - waist, c.x() + r, c.y());
    path.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + r);
    path.quadTo(c.x() - waist, c.y() + waist, c.x() - r, c.y());
    path.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - r);
    return path;
}

} // namespace

// An empty list arises in two ways: the symbol is unknown, or its entry has no icon names.
// symbolPixmap treats both alike and draws the glyph.
QStringList symbolIconNames(const QString& symbol) {
    QStringList names;
    if (const SymbolEntry* entry = findSymbol(symbol)) {
        for (const char* name : entry->names) {
            if (name)
                names << QLatin1String(name);
        }
    }
    return names;
}

// A symbol without icon names, such as "timer", is known too, so this does not tell whether a
// themed icon exists.
bool isKnownSymbol(const QString& symbol) {
    return findSymbol(symbol) != nullptr;
}

// The glyph is chosen by one chain of name comparisons, separate from the table: a new symbol
// needs a branch here as well, or it gets the generic ring when no icon is found. Branches may
// change pen and brush freely, since the painter's state is restored at the end.
void drawFallbackSymbol(QPainter& painter, const QRectF& rect, const QString& s,
                        const QColor& color) {
    // Glyphs are drawn on a 16-unit grid scaled to rect.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the size and the glyph is centred. A 40x20 rect at the origin gives
    // side 20, an offset of (10, 0) and a scale of 1.25.
    const double side = std::min(rect.width(), rect.height());
    // Moving before scaling keeps the offset in rect's units; the other way round it would be
    // multiplied by the scale.
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
    // The width is in grid units and scales with the glyph: 1.8 becomes 3.6 pixels at a side of
    // 32.
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Filled shapes are the default: brush set, no outline. Branches that need an outline switch
    // both and switch back before drawing filled parts.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The pen is captured by reference, so a width or cap set in a branch applies to the strokes
    // that follow. strokePath takes this pen and ignores the painter's own.
    auto stroke = [&](const QPainterPath& path) { painter.strokePath(path, pen); };
    // Joins the points in order. Pass close for shapes to be filled or outlined all round, and
    // false for open lines.
    auto poly = [](std::initializer_list<QPointF> points, bool close) {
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
    };
    // Shifts the full-size cloud down by dy. At 0 its lower edge is at y = 10, which leaves the
    // rows below free for rain, snow or fog.
    auto cloudWith = [&](double dy) { painter.drawPath(cloudPath(0, dy, 1)); };

    // One closed outline: the doorway, x from 6.5 to 9.5, is a notch in the bottom edge and needs
    // no cut-out.
    if (s == QLatin1String("house")) {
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
    } else if (s == QLatin1String("arrow.down.to.line")) {
        // The shaft ends exactly at the tip of the head, (8, 11), so the two strokes join; the
        // base line stays clear at y = 14.
        stroke(poly({{8, 2}, {8, 11}}, false));
        stroke(poly({{4, 7}, {8, 11}, {12, 7}}, false));
        stroke(poly({{3, 14}, {13, 14}}, false));
    } else if (s == QLatin1String("arrow.down")) {
        stroke(poly({{8, 2}, {8, 14}}, false));
        stroke(poly({{3.5, 9.5}, {8, 14}, {12.5, 9.5}}, false));
    } else if (s == QLatin1String("arrow.up")) {
        stroke(poly({{8, 14}, {8, 2}}, false));
        stroke(poly({{3.5, 6.5}, {8, 2}, {12.5, 6.5}}, false));
    } else if (s == QLatin1String("trash")) {
        // Lid, handle and tapered body. The lid ends at y = 4.8 and the body starts at 5.5, and
        // that gap keeps them apart at larger sizes.
        painter.drawRect(QRectF(1.5, 3, 13, 1.8));
        painter.drawRect(QRectF(6, 1.2, 4, 1.8));
        painter.drawPath(poly({{3, 5.5}, {13, 5.5}, {12, 15}, {4, 15}}, true));
    } else if (s == QLatin1String("play.fill")) {
        painter.drawPath(poly({{4, 2}, {14, 8}, {4, 14}}, true));
    } else if (s == QLatin1String("pause.fill")) {
        painter.drawRoundedRect(QRectF(3.5, 2, 3, 12), 0.8, 0.8);
        painter.drawRoundedRect(QRectF(9.5, 2, 3, 12), 0.8, 0.8);
    } else if (s == QLatin1String("backward.fill")) {
        // The two triangles meet at x = 8, the tip of the right one touching the back of the left
        // one.
        painter.drawPath(poly({{8, 3}, {1, 8}, {8, 13}}, true));
        painter.drawPath(poly({{15, 3}, {8, 8}, {15, 13}}, true));
    } else if (s == QLatin1String("forward.fill")) {
        painter.drawPath(poly({{8, 3}, {15, 8}, {8, 13}}, true));
        painter.drawPath(poly({{1, 3}, {8, 8}, {1, 13}}, true));
    } else if (s == QLatin1String("arrow.counterclockwise")) {
        QPainterPath arc;
        // Without this move the arc would be joined to the path's start at (0, 0) by a straight
        // line.
        arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 100);
        // Angles run counter-clockwise from three o'clock. The sweep goes from 100 to 380 degrees,
        // which is 20, leaving a gap of 80 degrees at the upper right. The arrowhead sits over the
        // start of the arc and points left.
        arc.arcTo(QRectF(2.5, 2.5, 11, 11), 100, 280);
        stroke(arc);
        painter.drawPath(poly({{8.8, 0.6}, {8.8, 5.6}, {5, 3.1}}, true));
    } else if (s == QLatin1String("music.note")) {
        // The stem's right edge, 8.6, lines up with the right end of the note head, 8.5, and the
        // flag starts at the top of the stem.
        painter.drawEllipse(QRectF(2.5, 10, 6, 4.5));
        painter.drawRect(QRectF(7, 2, 1.6, 10.5));
        painter.drawPath(poly({{7, 2}, {13.5, 1}, {13.5, 4}, {8.6, 5}}, true));
    } else if (s == QLatin1String("calendar")) {
        // Outline for the page first, then back to filled for the header strip and the two day
        // marks.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1.5));
        painter.drawRoundedRect(QRectF(1.75, 2.75, 12.5, 11.5), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRect(QRectF(1.75, 2.75, 12.5, 3.5));
        painter.drawRect(QRectF(4.5, 8.5, 2, 2));
        painter.drawRect(QRectF(9.5, 8.5, 2, 2));
    } else if (s == QLatin1String("checklist")) {
        for (int row = 0; row < 3; ++row) {
            // Rows are centred on y = 3, 8 and 13, each with a tick and a line beside it.
            const double y = 3 + row * 5;
            stroke(poly({{1.5, y}, {2.8, y + 1.3}, {4.8, y - 1.2}}, false));
            stroke(poly({{7.5, y}, {14.5, y}}, false));
        }
    } else if (s == QLatin1String("sun.max.fill")) {
        painter.drawEllipse(QRectF(4.5, 4.5, 7, 7));
        // With this width the round cap adds 0.75 beyond the ray's end at radius 7, so the rays
        // reach 7.75 and stay inside the grid's half-width of 8.
        pen.setWidthF(1.5);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            stroke(poly({{8 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a)},
                         {8 + 7 * std::cos(a), 8 + 7 * std::sin(a)}},
                        false));
        }
    } else if (s == QLatin1String("cloud.sun.fill") || s == QLatin1String("cloud.sun")) {
        painter.drawEllipse(QRectF(1, 1, 6, 6));
        pen.setWidthF(1.2);
        // Five of the eight directions, from 135 to 315 degrees with y pointing down: lower left,
        // left, upper left, up and upper right. The other three would run into the cloud.
        for (int i = 3; i < 8; ++i) {
            const double a = i * M_PI / 4;
            stroke(poly({{4 + 4.2 * std::cos(a), 4 + 4.2 * std::sin(a)},
                         {4 + 5.3 * std::cos(a), 4 + 5.3 * std::sin(a)}},
                        false));
        }
        // At this offset and scale the cloud spans x from 2.4 to 15 and y from 5.4 to 13.5,
        // overlapping the lower right of the sun.
        painter.drawPath(cloudPath(1.5, 4.5, 0.9));
    } else if (s == QLatin1String("cloud.fill")) {
        // Without anything beneath it the cloud is centred: y runs from 3.5 to 12.5, around 8.
        cloudWith(2.5);
    } else if (s == QLatin1String("cloud.fog.fill")) {
        cloudWith(0);
        stroke(poly({{2, 12}, {14, 12}}, false));
        stroke(poly({{4, 15}, {12, 15}}, false));
    } else if (s == QLatin1String("cloud.drizzle.fill")) {
        cloudWith(0);
        for (double x : {4.0, 8.0, 12.0})
            painter.drawEllipse(QPointF(x, 13.5), 1, 1);
    } else if (s == QLatin1String("cloud.rain.fill")) {
        cloudWith(0);
        pen.setWidthF(1.4);
        for (double x : {5.0, 8.5, 12.0})
            stroke(poly({{x, 12}, {x - 1.2, 15}}, false));
    } else if (s == QLatin1String("cloud.snow.fill")) {
        cloudWith(0);
        // Two rows of flakes, the lower one smaller and shifted right by 2 so that they look
        // staggered.
        for (double x : {4.0, 8.0, 12.0}) {
            painter.drawEllipse(QPointF(x, 12.5), 1.1, 1.1);
            painter.drawEllipse(QPointF(x + 2, 15), 0.9, 0.9);
        }
    } else if (s == QLatin1String("cloud.bolt.rain.fill")) {
        cloudWith(0);
        // The bolt begins at the cloud's lower edge, y = 10. It has the cloud's colour, so a part
        // placed higher would merge into it.
        painter.drawPath(poly(
            {{8.5, 10}, {6, 13.2}, {8, 13.2}, {7, 16}, {10.5, 12}, {8.5, 12}, {9.5, 10}}, true));
        pen.setWidthF(1.3);
        stroke(poly({{4, 11.5}, {3.2, 14}}, false));
        stroke(poly({{13, 11.5}, {12.2, 14}}, false));
    } else if (s == QLatin1String("cup.and.saucer.fill")) {
        painter.drawPath(poly({{2.5, 3.5}, {12, 3.5}, {11, 11}, {3.5, 11}}, true));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1.5));
        // The handle is a ring whose left part runs into the cup's body, so the visible rest reads
        // as a loop.
        painter.drawEllipse(QRectF(10.5, 4.5, 4, 4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(1, 12.5, 14, 1.8), 0.9, 0.9);
    } else if (s == QLatin1String("timer")) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1.6));
        painter.drawEllipse(QRectF(2.2, 3.2, 11.6, 11.6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRect(QRectF(6.5, 0.6, 3, 1.6));
        // The hand starts at the centre of the dial, (8, 9), and points straight up.
        stroke(poly({{8, 9}, {8, 5.5}}, false));
    } else if (s == QLatin1String("waveform.path.ecg")) {
        pen.setWidthF(1.5);
        stroke(poly({{1, 8}, {4, 8}, {5.5, 4}, {7.5, 13}, {9.5, 2.5}, {11, 9}, {12, 8}, {15, 8}},
                    false));
    } else if (s == QLatin1String("dock.rectangle")) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1.5));
        painter.drawRoundedRect(QRectF(1.75, 2.75, 12.5, 10.5), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(4, 9.5, 8, 2), 1, 1);
    } else if (s == QLatin1String("sparkles")) {
        painter.drawPath(star(QPointF(6.5, 9), 6, 1.2));
        painter.drawPath(star(QPointF(12.5, 3.5), 3, 0.6));
    } else if (s == QLatin1String("gearshape")) {
        QPainterPath gear;
        // Odd-even filling makes the inner circle a hole in the disc.
        gear.setFillRule(Qt::OddEvenFill);
        gear.addEllipse(QPointF(8, 8), 5, 5);
        gear.addEllipse(QPointF(8, 8), 2.2, 2.2);
        painter.drawPath(gear);
        pen.setWidthF(2.4);
        // Flat caps give the teeth square ends at radius 7. They start at 4.5, inside the disc of
        // radius 5, so no gap shows at their roots.
        pen.setCapStyle(Qt::FlatCap);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            stroke(poly({{8 + 4.5 * std::cos(a), 8 + 4.5 * std::sin(a)},
                         {8 + 7 * std::cos(a), 8 + 7 * std::sin(a)}},
                        false));
        }
    } else if (s == QLatin1String("paintpalette")) {
        QPainterPath palette;
        // Odd-even filling turns the four small circles into holes; they must not overlap each
        // other, or the overlap would be filled again.
        palette.setFillRule(Qt::OddEvenFill);
        palette.addEllipse(QRectF(1, 2, 14, 12));
        palette.addEllipse(QPointF(5, 6), 1.3, 1.3);
        palette.addEllipse(QPointF(9, 5), 1.3, 1.3);
        palette.addEllipse(QPointF(11.5, 8.5), 1.3, 1.3);
        palette.addEllipse(QPointF(5.5, 10.5), 1.6, 1.6);
        painter.drawPath(palette);
    } else if (s == QLatin1String("square.grid.2x2") ||
               s == QLatin1String("square.grid.2x2.fill")) {
        // Both names share the four tiles, at 1.5 and 9 on each axis; the suffix decides between
        // filled and outlined.
        const bool filled = s.endsWith(QLatin1String(".fill"));
        if (!filled) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(color, 1.3));
        }
        for (double x : {1.5, 9.0})
            for (double y : {1.5, 9.0})
                painter.drawRoundedRect(QRectF(x, y, 5.5, 5.5), 1.3, 1.3);
    } else {
        // A plain ring for names without a branch, so an unknown symbol still shows something.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(color, 1.6));
        painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    }
    painter.restore();
}

QPixmap symbolPixmap(const QString& symbol, const QColor& color, int px, qreal dpr) {
    // At least 1, because an image of size 0 is null and cannot be painted on. For example px = 16
    // at a ratio of 1.25 gives 20.
    const int side = std::max(1, static_cast<int>(std::lround(px * dpr)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. The clearing also matters for tint, which colours
    // whatever has alpha.
    image.fill(Qt::transparent);
    if (renderThemed(symbolIconNames(symbol), image)) {
        tint(image, color);
    } else {
        // The glyph is painted in the final colour, so it skips tint; tinting it as well would
        // apply a translucent colour's alpha twice.
        QPainter p(&image);
        drawFallbackSymbol(p, QRectF(0, 0, side, side), symbol, color);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // Set after the painting, which worked in device pixels. From here on the pixmap reports its
    // logical size: 20 pixels at 1.25 count as 16.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QIcon symbolIcon(const QString& symbol, const QColor& color) {
    QIcon icon;
    // Each size is rendered on its own, so small icons are not scaled down from a large one.
    for (int px : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(symbolPixmap(symbol, color, px, 1.0));
    return icon;
}

} // namespace ovelin
