/*
 * Gives tiles their frame, mouse handling and two-part readout, while subclasses supply the
 * content through paintContent(), placeChildren() and activate(). A changed look, size or layout
 * direction places the children again. Painting lays down the cached background, then the
 * subclass's content, then the hover plate on top. A completed left click and press() both end in
 * activate(), provided activates() is true. On a vertical bar sideReadout() serves both measuring
 * and drawing, so the two follow the same rules.
 */
#include "bar/WidgetTileView.h"

#include "bar/Buttons.h"
#include "bar/Symbols.h"
#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "services/DockAppModel.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ovelin {

BarParts barParts(DockAppModel& model) {
    return {model, model.pomodoro(), model.meters(), model.applications(), model.clock()};
}

WidgetTileView::WidgetTileView(Animator& animator, DockWidget widget, QWidget* parent)
    : QWidget(parent), animator_(animator), widget_(widget), accent_(tiletext::accentColor(widget)),
      fade_(animator, [this] { update(); }) {
    setAttribute(Qt::WA_Hover, false);
    // Reached by the keyboard walk only: a click never takes the focus.
    setFocusPolicy(Qt::TabFocus);
}

WidgetTileView::~WidgetTileView() = default;

// The new values are stored before placeChildren(), because contentRect() depends on vertical_.
// Dropping chrome_ is what makes a new colour show: paintEvent() compares only its size and pixel
// ratio.
void WidgetTileView::setLook(bool vertical, const Palette& palette, const QColor& border) {
    const QColor fill = toQColor(parseHexColor(QString::fromLatin1(palette.widget), 1), Qt::black);
    if (vertical == vertical_ && fill == fill_ && border == border_)
        return;
    vertical_ = vertical;
    fill_ = fill;
    border_ = border;
    chrome_ = QPixmap();
    placeChildren(contentRect());
    update();
}

// activates() is asked first, so a tile that is clickable as a whole is a button even if it also
// holds action buttons.
QAccessible::Role WidgetTileView::accessibleRole() const {
    if (activates())
        return QAccessible::Button;
    return actions_.isEmpty() ? QAccessible::StaticText : QAccessible::Grouping;
}

void WidgetTileView::press() {
    if (activates())
        activate();
}

// Equal texts are skipped, so a refresh that changes no words does not announce a change to screen
// readers.
void WidgetTileView::setSpoken(const QString& name, const QString& description) {
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

// The tile owns the button as its Qt parent. Buttons keep the order of the calls, which subclasses
// rely on when they index actions(), and get their geometry from placeChildren().
SymbolButton* WidgetTileView::addAction() {
    auto* button = new SymbolButton(animator_, this);
    actions_ << button;
    // The keyboard goes to the tile's own buttons, never to the tile around them.
    setFocusPolicy(Qt::NoFocus);
    return button;
}

QRectF WidgetTileView::contentRect() const {
    const double side = vertical_ ? 3 : 8;
    return QRectF(rect()).adjusted(side, 3, -side, -3);
}

// Mirrors across the whole tile, not the content: at a width of 100, a rectangle from 8 to 31
// moves to 69 to 92 and keeps its margin of 8.
QRectF WidgetTileView::placed(const QRectF& r) const {
    if (!mirrored())
        return r;
    return QRectF(width() - r.right(), r.top(), r.width(), r.height());
}

void WidgetTileView::resizeEvent(QResizeEvent*) {
    placeChildren(contentRect());
}

bool WidgetTileView::event(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) {
        // A change of direction brings no resize, so children positioned through placed() would
        // otherwise stay on the old side.
        placeChildren(contentRect());
        update();
    }
    return QWidget::event(event);
}

void WidgetTileView::enterEvent(QEnterEvent*) {
    fade_.setHovered(true, animator_.reduceMotion());
}

void WidgetTileView::leaveEvent(QEvent*) {
    fade_.setHovered(false, animator_.reduceMotion());
    pressed_ = false;
}

void WidgetTileView::mousePressEvent(QMouseEvent* event) {
    pressed_ = activates() && event->button() == Qt::LeftButton;
    // An ignored press travels on to the parent widget, as does one with another button than the
    // left.
    event->setAccepted(pressed_);
}

void WidgetTileView::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        activate();
}

// Use the returned reference before the next call, which may add or remove entries and so move
// them. The list holds at most nine; the one added first goes first, however recently it was used.
// The pixel ratio is part of the match, so a move to another screen gets a fresh pixmap.
const QPixmap& WidgetTileView::symbol(Symbol name, const QColor& color, int px) {
    for (const CachedSymbol& s : symbols_) {
        if (s.name == name && s.color == color && s.px == px &&
            s.pixmap.devicePixelRatio() == devicePixelRatioF())
            return s.pixmap;
    }
    if (symbols_.size() > 8)
        symbols_.removeFirst();
    symbols_.append({name, color, px, symbolPixmap(name, color, px, devicePixelRatioF())});
    return symbols_.last().pixmap;
}

void WidgetTileView::paintEvent(QPaintEvent*) {
    const QRectF frame = rect();
    const qreal ratio = devicePixelRatioF();
    if (chrome_.deviceIndependentSize() != frame.size() || chrome_.devicePixelRatio() != ratio) {
        chrome_ = QPixmap((frame.size() * ratio).toSize());
        chrome_.setDevicePixelRatio(ratio);
        chrome_.fill(Qt::transparent);
        QPainter c(&chrome_);
        c.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(frame, 12, 12);
        c.fillPath(shape, fill_);
        QPainterPath edge;
        // Half the pen's width inward, with the radius reduced to match, keeps the whole line
        // inside the tile.
        edge.addRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 11.5, 11.5);
        c.strokePath(edge, QPen(border_, 1));
    }
    QPainter p(this);
    // Texts align to the widget's reading side, not to what each text's own letters suggest.
    p.setLayoutDirection(layoutDirection());
    p.drawPixmap(0, 0, chrome_);
    p.setRenderHint(QPainter::Antialiasing);
    paintContent(p, contentRect());
    paintHoverPlate(p, frame, 12, accent_, fade_.value());
}

double WidgetTileView::Readout::height() const {
    return value.height() + (detail ? 2 + detail->height() : 0);
}

WidgetTileView::Readout WidgetTileView::sideReadout(double width, double maxHeight,
                                                    const QString& value, const QString& detail,
                                                    bool prominent) const {
    const QFont valueFont = barFont(prominent ? 19 : 12, QFont::DemiBold);
    const QFont detailFont = barFont(9, QFont::Medium);
    // Never below a readable size: a prominent figure keeps to one line.
    const double least = prominent ? 19 * 0.72 : kReadablePixels;
    // As many lines as the height holds, up to three: a word a line fits any tile.
    Readout r{setText(valueFont, value, width, least, 1), std::nullopt};
    for (int lines = prominent ? 1 : 3; lines > 1; --lines) {
        const SetText set = setText(valueFont, value, width, least, lines);
        if (set.height() <= maxHeight) {
            r.value = set;
            break;
        }
    }
    if (detail.isEmpty())
        return r;
    for (int lines : {2, 1}) {
        const SetText d = setText(detailFont, detail, width, kReadablePixels, lines);
        if (!d.elided && r.value.height() + 2 + d.height() <= maxHeight) {
            r.detail = d;
            break;
        }
    }
    return r;
}

// The cap matters when even a single value line is taller than the space, as sideReadout() keeps
// that line regardless.
double WidgetTileView::readoutHeight(double width, double maxHeight, const QString& value,
                                     const QString& detail, bool prominent) const {
    return std::min(maxHeight, sideReadout(width, maxHeight, value, detail, prominent).height());
}

void WidgetTileView::paintReadout(QPainter& p, const QRectF& r, const QString& value,
                                  const QString& detail, bool prominent) const {
    if (vertical_) {
        const Readout readout = sideReadout(r.width(), r.height(), value, detail, prominent);
        readoutLines_ = readout.value.lines;
        double y = r.top() + (r.height() - readout.height()) / 2;
        const auto draw = [&](const SetText& text, const QColor& color) {
            p.save();
            p.setFont(text.font);
            p.setPen(color);
            for (const QString& line : text.lines) {
                p.drawText(QRectF(r.left(), y, r.width(), text.lineHeight()),
                           Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, line);
                y += text.lineHeight();
            }
            p.restore();
        };
        draw(readout.value, Qt::white);
        if (readout.detail) {
            y += 2;
            draw(*readout.detail, kTileSecondaryText);
            readoutLines_ << readout.detail->lines;
        }
        return;
    }
    // Holds the full texts before fitting, unlike the vertical branch, which records the lines as
    // setText() broke them.
    readoutLines_ = QStringList{value, detail};
    const double valueHeight = prominent ? 23 : 15;
    const double detailHeight = 11;
    const QFont valueFont = barFont(prominent ? 19 : 12, QFont::DemiBold);
    const QFont detailFont = barFont(9, QFont::Medium);
    const auto ys = centredRun({valueHeight, detailHeight}, 2, r.top(), r.height());
    drawFittedText(p, QRectF(r.left(), ys[0], r.width(), valueHeight), value, valueFont, 0.72,
                   Qt::white, Qt::AlignLeft);
    drawFittedText(p, QRectF(r.left(), ys[1], r.width(), detailHeight), detail, detailFont, 0.72,
                   kTileSecondaryText, Qt::AlignLeft);
}

} // namespace ovelin
