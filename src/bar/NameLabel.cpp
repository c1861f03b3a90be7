/*
 * Draws a small rounded label in a window of its own, next to the bar item it names.
 * frameBesideBar() holds the placing, which the label reaches through nameLabelFrame() with its
 * fixed gap. setLook() stores the colours paintEvent() uses, while showName() measures, places and
 * shows the window. The measured size is kept with the text, so following an item under the same
 * name only moves the window.
 */
#include "bar/NameLabel.h"

#include "bar/Symbols.h"
#include "bar/ThemeRail.h"
#include "bar/TilePainting.h"
#include "model/Theme.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ovelin {

namespace {
constexpr double kTextPixels = 12;
constexpr int kPadX = 10;
constexpr int kPadY = 5;
} // namespace

// An empty screen leaves the frame unclamped. The inner max() keeps the upper bound of std::clamp
// from falling below the lower one when the window is longer than the screen; it then starts at
// the screen's left or top edge.
QRect frameBesideBar(QSize size, const QRect& anchor, DockPosition position, int gap,
                     const QRect& screen) {
    QRect r(QPoint(0, 0), size);
    switch (position) {
    case DockPosition::bottom:
        r.moveCenter(QPoint(anchor.center().x(), 0));
        // QRect's bottom() and right() are the last pixel inside, hence the ones here and below:
        // an anchor top of 1000 and a gap of 6 give a bottom of 993, which leaves rows 994 to 999
        // free.
        r.moveBottom(anchor.top() - gap - 1);
        break;
    case DockPosition::left:
        r.moveCenter(QPoint(0, anchor.center().y()));
        r.moveLeft(anchor.right() + 1 + gap);
        break;
    case DockPosition::right:
        r.moveCenter(QPoint(0, anchor.center().y()));
        r.moveRight(anchor.left() - gap - 1);
        break;
    }
    if (screen.isEmpty())
        return r;
    // Along the bar it may slide to stay on the screen; across it never covers the bar.
    if (position == DockPosition::bottom)
        r.moveLeft(std::clamp(r.left(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - r.width())));
    else
        r.moveTop(std::clamp(r.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - r.height())));
    return r;
}

QRect nameLabelFrame(QSize size, const QRect& anchor, DockPosition position, const QRect& screen) {
    return frameBesideBar(size, anchor, position, NameLabel::gap, screen);
}

NameLabel::NameLabel(QWidget* bar)
    : QWidget(bar, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                       Qt::NoDropShadowWindowHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // showName() measures each new text once with this font, so a later font change would need
    // textSize_ reset.
    setFont(barFont(kTextPixels, QFont::DemiBold));
}

void NameLabel::setLook(const DockDisplayPreferences& config) {
    // Qualified because QWidget::palette() hides the theme function inside this class.
    const Palette& p = ovelin::palette(config.theme);
    // The bar's own plate colour, nearly opaque: the name must read over any wallpaper, and a
    // floating bar has no plate of its own to borrow from.
    const QColor fallback = QColor::fromRgbF(0.1f, 0.12f, 0.16f);
    QColor fill = p.floating ? toQColor(parseHexColor(QString::fromLatin1(p.widget), 1), fallback)
                             : toQColor(parseHexColor(config.backgroundHex, 1), fallback);
    fill.setAlphaF(0.94f);
    const QColor tint = tintColor(config);
    fill_ = fill;
    edge_ = withOpacity(tint, 0.35);
    // Dark ink on a plate with a lightness above 0.6, white on the rest.
    ink_ = fill.lightnessF() > 0.6 ? QColor(20, 24, 32) : QColor(Qt::white);
    radius_ = std::min(8.0, p.corner);
    update();
}

void NameLabel::showName(QWidget* item, const QString& text, const QRect& anchor,
                         DockPosition position) {
    if (item_ != item) {
        // Without this the destruction of the former item would hide the name of the newer one.
        if (item_)
            disconnect(item_, nullptr, this, nullptr);
        item_ = item;
        // A tile that goes (unpinned, its application quit) takes its name with it.
        if (item_)
            connect(item_, &QObject::destroyed, this, &NameLabel::hideName);
    }
    // The same name only follows its tile: the label window moves, its picture stays.
    const bool newText = text != text_ || textSize_.isEmpty();
    // The size test makes the first call measure even an empty text, which equals the initial
    // text_.
    if (newText) {
        text_ = text;
        // A text 61.3 wide gives 62 + 20 = 82 by 15 + 10 = 25.
        textSize_ = QSize(static_cast<int>(std::ceil(textWidth(font(), text))) + 2 * kPadX,
                          static_cast<int>(std::ceil(kTextPixels * 1.2)) + 2 * kPadY);
    }
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    const QRect bounds = screen ? screen->geometry() : QRect(anchor.center(), QSize(1, 1));
    setGeometry(nameLabelFrame(textSize_, anchor, position, bounds));
    if (newText)
        update();
    show();
}

// Keeps the text and its size, so showing the same name again needs no measuring.
void NameLabel::hideName() {
    if (item_)
        disconnect(item_, nullptr, this, nullptr);
    item_ = nullptr;
    hide();
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Source replaces the old pixels instead of blending with them, which leaves the corners
    // outside the plate fully transparent.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath plate;
    // The half-pixel inset keeps the 1-wide edge line inside the window.
    plate.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    p.fillPath(plate, fill_);
    p.strokePath(plate, QPen(edge_, 1));
    p.setPen(ink_);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

} // namespace ovelin
