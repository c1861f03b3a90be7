#include "bar/TimerTile.h"

#include "bar/Buttons.h"
#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "services/PomodoroTimer.h"

#include <QPainter>
#include <cmath>

namespace ovelin {

namespace {

const QColor kBreakColor = QColor::fromRgbF(0.49f, 0.81f, 0.74f);

//: A pomodoro phase on the timer tile, at most about 7 characters
const char* const kFocus = QT_TRANSLATE_NOOP("ovelin::TimerTile", "Focus");
//: A pomodoro phase on the timer tile, at most about 7 characters
const char* const kBreak = QT_TRANSLATE_NOOP("ovelin::TimerTile", "Break");

QString phaseName(const PomodoroSession& s) {
    return TimerTile::tr(s.phase == PomodoroSession::Phase::focus ? kFocus : kBreak);
}

} // namespace

TimerTile::TimerTile(PomodoroTimer& pomodoro, Animator& animator, QWidget* parent)
    : WidgetTileView(animator, DockWidget::timer, parent), pomodoro_(pomodoro) {
    refreshOn(&pomodoro_, &PomodoroTimer::remainingChanged, [this] { refresh(); });
    refreshOn(&pomodoro_, &PomodoroTimer::sessionChanged, [this] { refresh(); });
    addAction();
    addAction();
    ring_ = new QWidget(this);
    ring_->setAttribute(Qt::WA_TransparentForMouseEvents);
    refresh();
}

// Reads back the name set by refresh, so it is as current as the last refresh.
QString TimerTile::ringText() const {
    return ring_->accessibleName();
}

void TimerTile::refresh() {
    const PomodoroSession s = pomodoro_.session();
    const QString name = phaseName(s);
    const QList<SymbolButton*> buttons = actions();
    if (s.isRunning()) {
        //: A button's tooltip, %1 the phase ("Focus", "Break")
        buttons[0]->set(tr("Pause %1").arg(name), Symbol::pause, accent(),
                        [this] { pomodoro_.pause(); });
    } else {
        //: A button's tooltip, %1 the phase ("Focus", "Break")
        const QString title = s.pausedRemaining ? tr("Resume %1").arg(name)
                                                //: A button's tooltip, %1 the phase
                                                : tr("Start %1").arg(name);
        buttons[0]->set(title, Symbol::play, accent(), [this] { pomodoro_.start(); });
    }
    //: A button's tooltip, %1 the phase ("Focus", "Break")
    buttons[1]->set(tr("Reset %1").arg(name), Symbol::reset, accent(),
                    [this] { pomodoro_.reset(); });
    const int seconds = tiletext::timerSeconds(pomodoro_.remaining());
    const QString ring = tiletext::timerRingText(name, seconds);
    if (ring_->accessibleName() != ring)
        ring_->setAccessibleName(ring);
    setSpoken(tiletext::spoken::timer(name, seconds, s.isRunning(), s.isPaused()), ring);
    update();
}

TimerTile::Layout TimerTile::layout(const QRectF& r) const {
    const QFont nameFont = barFont(10, QFont::DemiBold);
    // Room for the longer phase name, whichever language it is in.
    const double nameWidth = std::min(
        std::max(textWidth(nameFont, tr(kFocus)), textWidth(nameFont, tr(kBreak))) + 2, r.width());
    const double nameHeight = 13;
    const double ring = 36;
    const double button = 17; // square, or 13 wide side by side on a vertical bar
    Layout l;
    if (vertical()) {
        // Column: ring, name, then the two buttons side by side.
        const auto ys = centredRun({ring, nameHeight, button}, 3, r.top(), r.height());
        l.ring = QRectF(r.center().x() - ring / 2, ys[0], ring, ring);
        l.name = QRectF(r.left(), ys[1], r.width(), nameHeight);
        const double left = r.center().x() - 14;
        for (int i = 0; i < 2; ++i)
            l.buttons[i] = QRectF(left + i * 15, ys[2], 13, button);
    } else {
        // Row: ring, name, then the two buttons stacked.
        const auto xs = centredRun({ring, nameWidth, button}, 3, r.left(), r.width());
        l.ring = QRectF(xs[0], r.center().y() - ring / 2, ring, ring);
        l.name = QRectF(xs[1], r.center().y() - nameHeight / 2, nameWidth, nameHeight);
        const double top = r.center().y() - 17.5;
        for (int i = 0; i < 2; ++i)
            l.buttons[i] = placed(QRectF(xs[2], top + i * 18, button, button));
        l.ring = placed(l.ring);
        l.name = placed(l.name);
    }
    return l;
}

void TimerTile::placeChildren(const QRectF& content) {
    const Layout l = layout(content);
    // Rounded outward, so the widget covers the whole ring even at fractional positions.
    ring_->setGeometry(l.ring.toAlignedRect());
    for (int i = 0; i < 2; ++i)
        actions()[i]->setGeometry(l.buttons[i].toRect());
}

void TimerTile::paintContent(QPainter& p, const QRectF& content) {
    const PomodoroSession s = pomodoro_.session();
    const bool focus = s.phase == PomodoroSession::Phase::focus;
    const QColor phaseColor = focus ? accent() : kBreakColor;
    const double remaining = pomodoro_.remaining();
    const int seconds = tiletext::timerSeconds(remaining);
    double fraction = s.duration > 0 ? remaining / s.duration : 0;
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;

    const Layout l = layout(content);
    const QRectF circle = l.ring.adjusted(1.25, 1.25, -1.25, -1.25);
    p.setPen(QPen(withOpacity(phaseColor, 0.16), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    if (fraction > 0) {
        p.setPen(QPen(phaseColor, 2.5, Qt::SolidLine, Qt::RoundCap));
        // Starts at the top and runs clockwise.
        p.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(fraction * 360 * 16)));
    }
    // The digits fit the chord of the ring's inside at their own height, with a little air
    // between them and the stroke, so "25:00" never touches the ring.
    const double textHeight = 12;
    const double inside = circle.width() / 2 - 2.5 - 1.5;
    const double chord =
        2 * std::sqrt(std::max(0.0, inside * inside - textHeight * textHeight / 4));
    const QRectF digits(circle.center().x() - chord / 2, l.ring.top(), chord, l.ring.height());
    drawFittedText(p, digits, tiletext::timerText(seconds), barFont(10, QFont::Bold, true), 0.55,
                   Qt::white, Qt::AlignHCenter);
    drawFittedText(p, l.name, phaseName(s), barFont(10, QFont::DemiBold), 0.72, phaseColor,
                   Qt::AlignHCenter);
}

} // namespace ovelin
