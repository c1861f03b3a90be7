/*
 * Puts up a small card when a pomodoro phase ends and takes it down after a set time. show() picks
 * the screen under the pointer, removes a card still up, builds a new one from textFor() and
 * prepares its native window before mapping it. The timer it then starts ends in dismiss(), which
 * also serves the replacement. The card draws itself and takes no input.
 */
#include "panels/PomodoroToast.h"

#include "bar/Symbols.h"
#include "bar/WindowOutline.h"
#include "panels/PanelLayout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace ovelin {

namespace {

struct ToastText {
    Symbol symbol;
    QColor color;
    QString title;
    QString message;
};

// The symbol and message point to what comes next, not to what ended: a finished focus phase shows
// the break cup. Any phase other than focus gets the break wording.
ToastText textFor(PomodoroSession::Phase finished) {
    if (finished == PomodoroSession::Phase::focus)
        return {Symbol::breakCup, QColor(48, 176, 199),
                QCoreApplication::translate("PomodoroToast", "Focus complete"),
                QCoreApplication::translate("PomodoroToast", "Start your break when ready.")};
    return {Symbol::timer, QColor(255, 149, 0),
            QCoreApplication::translate("PomodoroToast", "Break complete"),
            QCoreApplication::translate("PomodoroToast", "Start focusing when ready.")};
}

// Paints the whole card; it has no children, so nothing in it can take the pointer or focus.
// The window manager never manages it: a managed window sits in a frame that would take the
// clicks its empty input shape lets through.
class ToastCard : public QWidget {
public:
    explicit ToastCard(ToastText text)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                               Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                               Qt::X11BypassWindowManagerHint | Qt::NoDropShadowWindowHint),
          text_(std::move(text)) {
        // Translucency has to be set before the native window exists, because it affects the
        // surface format; show() creates that window only after this constructor.
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_X11DoNotAcceptFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setWindowTitle(text_.title);
    }

    QString title() const { return text_.title; }

    // Serves both the painted background and the outline handed to the window hints, so the two
    // agree. It follows the current size, so the geometry must be set before show() asks for it.
    QPainterPath shape() const {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 16, 16);
        return path;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(rect());
        p.fillPath(shape(), QColor::fromRgbF(0.10f, 0.08f, 0.14f));
        // Stroke on the inside edge: inset by half the line width.
        p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.17f), 1));
        p.setBrush(Qt::NoBrush);
        // The line runs half a pixel inside the card, so its radius is 16 - 0.5 = 15.5 to stay
        // parallel to the corner.
        p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 15.5, 15.5);

        const double padding = 14;
        const double symbolWidth = 32;
        const int symbolPx = 22;
        const QPixmap symbol =
            symbolPixmap(text_.symbol, text_.color, symbolPx, devicePixelRatioF());
        // Centres the symbol in its column and in the card's height: x is 14 + (32 - 22) / 2 = 19,
        // and on a card 72 high y is 25.
        p.drawPixmap(QPointF(padding + (symbolWidth - symbolPx) / 2, (height() - symbolPx) / 2.0),
                     symbol);

        // Text starts at 14 + 32 + 12 = 58, which leaves 286 - 58 - 14 = 214 pixels on a card of
        // the standard width. Longer text is cut with an ellipsis.
        const double textX = padding + symbolWidth + 12;
        const QRectF textRect(textX, 0, width() - textX - padding, height());
        QFont headline = font();
        headline.setPixelSize(13);
        headline.setWeight(QFont::DemiBold);
        QFont subheadline = font();
        subheadline.setPixelSize(11);
        const QFontMetricsF hm(headline);
        const QFontMetricsF sm(subheadline);
        // Both lines and the gap of 4 are centred as one block. Line heights of 16 and 13 make 33,
        // so on a card 72 high the block starts at 19.5.
        const double blockHeight = hm.height() + 4 + sm.height();
        const double top = (height() - blockHeight) / 2;

        p.setFont(headline);
        p.setPen(Qt::white);
        p.drawText(QRectF(textRect.x(), top, textRect.width(), hm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   hm.elidedText(text_.title, Qt::ElideRight, textRect.width()));
        p.setFont(subheadline);
        p.setPen(QColor::fromRgbF(1, 1, 1, 0.75f));
        p.drawText(QRectF(textRect.x(), top + hm.height() + 4, textRect.width(), sm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   sm.elidedText(text_.message, Qt::ElideRight, textRect.width()));
    }

private:
    ToastText text_;
};

} // namespace

PomodoroToast::PomodoroToast(Screens& screens, PointerMonitor& pointer, WindowHints& hints,
                             QObject* parent)
    : QObject(parent), screens_(screens), pointer_(pointer), hints_(hints) {
    dismissal_.setSingleShot(true);
    dismissal_.setInterval(displayMs);
    dismissal_.setTimerType(Qt::CoarseTimer);
    connect(&dismissal_, &QTimer::timeout, this, &PomodoroToast::dismiss);
}

PomodoroToast::~PomodoroToast() = default;

void PomodoroToast::show(PomodoroSession::Phase finished) {
    const QPointF pointer = pointer_.position();
    std::optional<ScreenInfo> target;
    // Containment is half-open, so a pointer on the border of two adjoining screens belongs to
    // just one of them.
    for (const ScreenInfo& s : screens_.screens()) {
        if (PanelLayout::contains(s.frame, pointer)) {
            target = s;
            break;
        }
    }
    if (!target)
        target = screens_.mainScreen();
    // Returns before dismiss(), so with no screen to use a card already up keeps its remaining
    // time.
    if (!target)
        return;

    dismiss();
    auto card = std::make_unique<ToastCard>(textFor(finished));
    const QRectF frame = PanelLayout::toastFrame(target->visibleFrame);
    card->setGeometry(qRound(frame.x()), qRound(frame.y()), qRound(frame.width()),
                      qRound(frame.height()));
    // Forces the native window into being while the card is still unmapped, so the role and
    // outline are in place when it first appears.
    card->winId();
    if (QWindow* w = card->windowHandle()) {
        hints_.apply(*w, WindowRole::notification);
        // The region is computed once and captured by value, so the callback never reaches back
        // into the card.
        hints_.setOutlineSource(*w, [outline = outlineRegion(card->shape())] { return outline; });
    }
    card->show();
    panel_ = std::move(card);
    dismissal_.start();
}

// Does no harm when no card is up. The outline source is cleared while the window still exists,
// before the card is destroyed.
void PomodoroToast::dismiss() {
    dismissal_.stop();
    if (panel_) {
        if (QWindow* w = panel_->windowHandle())
            hints_.setOutlineSource(*w, {});
        panel_->hide();
        panel_.reset();
    }
}

} // namespace ovelin
