#include "panels/DockPanel.h"

#include "bar/DockBarView.h"
#include "panels/PanelLayout.h"

#include <QEasingCurve>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

namespace ovelin {

namespace {

QRect toWindowRect(const QRectF& r) {
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

// The standard ease-out and ease-in timing curves (cubic Béziers through (0,0) and (1,1)).
QEasingCurve timingCurve(bool easeOut) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    if (easeOut)
        curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    else
        curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    return curve;
}

QRectF lerp(const QRectF& a, const QRectF& b, double t) {
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                  a.width() + (b.width() - a.width()) * t,
                  a.height() + (b.height() - a.height()) * t);
}

} // namespace

DockPanel::DockPanel(QWidget* content, WindowHints& hints, std::function<bool()> reduceMotion,
                     QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      hints_(hints), reduceMotion_(std::move(reduceMotion)), content_(content) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    // Keeps the dock type first whenever Qt rewrites the window type itself.
    setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    // The bar is never the active window, and Qt shows tooltips only in active windows
    // unless told otherwise.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Ovelin"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content_)
        layout->addWidget(content_);

    // Placeholder size until place() gives the real frame.
    resize(720, 100);
    winId();
    setIgnoresPointer(true);
    setOpacity(0);

    // The bar tells when what it draws may have changed; the hints ask for it only while they
    // cut the window to it.
    if (auto* bar = qobject_cast<DockBarView*>(content_)) {
        if (QWindow* w = windowHandle()) {
            hints_.setOutlineSource(*w,
                                    [bar] { return bar->visibleOutline().translated(bar->pos()); });
            connect(bar, &DockBarView::outlineChanged, this,
                    [this, w] { hints_.outlineChanged(*w); });
        }
    }
}

void DockPanel::takeKeyboardFocus() {
    takesFocus_ = true;
    QWindow* w = windowHandle();
    if (!w)
        return;
    if (w->isExposed()) {
        hints_.takeFocus(*w);
        return;
    }
    focusOnExpose_ = true;
    w->installEventFilter(this);
}

void DockPanel::releaseKeyboardFocus() {
    takesFocus_ = false;
    focusOnExpose_ = false;
    if (QWindow* w = windowHandle())
        hints_.releaseFocus(*w);
}

bool DockPanel::eventFilter(QObject* watched, QEvent* event) {
    QWindow* w = windowHandle();
    if (watched == w && event->type() == QEvent::Expose && focusOnExpose_ && w->isExposed()) {
        focusOnExpose_ = false;
        hints_.takeFocus(*w);
    }
    return QWidget::eventFilter(watched, event);
}

DockPanel::~DockPanel() {
    stopAnimation();
    if (QWindow* w = windowHandle())
        hints_.setOutlineSource(*w, {});
}

void DockPanel::setWantsVisible(bool on) {
    if (wantsVisible_ == on)
        return;
    wantsVisible_ = on;
    Q_EMIT wantsVisibleChanged(on);
}

void DockPanel::setOpacity(double alpha) {
    if (hints_.fadesWindows())
        setWindowOpacity(alpha);
}

EdgeReservation::Edge DockPanel::edge() const {
    switch (position_) {
    case DockPosition::left:
        return EdgeReservation::Edge::left;
    case DockPosition::right:
        return EdgeReservation::Edge::right;
    case DockPosition::bottom:
        break;
    }
    return EdgeReservation::Edge::bottom;
}

QRectF DockPanel::hiddenFrame() const {
    return PanelLayout::hiddenFrame(restingFrame_, position_);
}

QRectF DockPanel::withHeadroom(const QRectF& frame) const {
    return PanelLayout::windowFrame(frame, position_, headroom_);
}

QRectF DockPanel::windowFrame() const {
    return withHeadroom(restingFrame_);
}

QRect DockPanel::pointerArea() const {
    const QRect window = toWindowRect(windowFrame());
    const int room = qRound(headroom_);
    switch (position_) {
    case DockPosition::bottom:
        return QRect(0, room, window.width(), window.height() - room);
    case DockPosition::left:
        return QRect(0, 0, window.width() - room, window.height());
    case DockPosition::right:
        return QRect(room, 0, window.width() - room, window.height());
    }
    return QRect(QPoint(0, 0), window.size());
}

void DockPanel::place(const QRectF& frame, DockPosition position, double headroom) {
    if (frame == restingFrame_ && position == position_ && headroom == headroom_)
        return;
    const bool moved = position != position_;
    restingFrame_ = frame;
    position_ = position;
    headroom_ = headroom;
    if (QWindow* w = windowHandle(); w && moved)
        hints_.setEdge(*w, edge());
    // The bar draws its plate where the window ends and leaves the headroom clear.
    if (auto* bar = qobject_cast<DockBarView*>(content_))
        bar->setHeadroom(headroom);
    if (!ignoresPointer_)
        applyPointerArea();
    applyVisibility(wantsVisible_ ? Visibility::shown : Visibility::hidden, Motion::immediate);
}

void DockPanel::applyVisibility(Visibility visibility, Motion motion) {
    const std::int64_t token = ++transition_;
    const bool immediate = motion == Motion::immediate || (reduceMotion_ && reduceMotion_());

    if (visibility == Visibility::hidden) {
        setIgnoresPointer(true);
        applyReservation(false);
        if (immediate) {
            unmapWindow();
            moveNow(withHeadroom(hiddenFrame()), 0);
            return;
        }
        animateFrame(withHeadroom(hiddenFrame()), 0, hideDurationMs, [this, token] {
            if (transition_ == token)
                unmapWindow();
        });
        return;
    }

    setIgnoresPointer(false);
    applyReservation(true);
    const bool onScreen = isVisible();
    if (!onScreen) {
        // Put the window on screen where the transition starts: hidden and clear when it will
        // slide in, else straight at rest.
        const bool slide = !immediate;
        stopAnimation();
        setGeometry(toWindowRect(withHeadroom(slide ? hiddenFrame() : restingFrame_)));
        setOpacity(slide ? 0 : 1);
        mapWindow();
    }
    if (immediate) {
        moveNow(windowFrame(), 1);
        return;
    }
    // A show's completion has nothing to do: only a finished hide unmaps the window.
    animateFrame(windowFrame(), 1, showDurationMs, {});
}

void DockPanel::animateFrame(const QRectF& to, double alpha, int durationMs,
                             std::function<void()> completion) {
    stopAnimation();
    const QRectF from = geometry();
    const double fromAlpha = windowOpacity();

    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(durationMs);
    animation->setEasingCurve(timingCurve(wantsVisible_));
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this, from, to, fromAlpha, alpha](const QVariant& value) {
                const double t = value.toDouble();
                setGeometry(toWindowRect(lerp(from, to, t)));
                setOpacity(fromAlpha + (alpha - fromAlpha) * t);
            });
    connect(animation, &QVariantAnimation::finished, this,
            [this, animation, completion = std::move(completion)] {
                if (animation_ == animation)
                    animation_ = nullptr;
                animation->deleteLater();
                // The completion runs as its own main-thread task, after the animation ends.
                if (completion)
                    QTimer::singleShot(0, this, completion);
            });
    animation_ = animation;
    animation->start();
}

void DockPanel::moveNow(const QRectF& to, double alpha) {
    stopAnimation();
    setGeometry(toWindowRect(to));
    setOpacity(alpha);
}

void DockPanel::stopAnimation() {
    if (!animation_)
        return;
    QVariantAnimation* animation = animation_;
    animation_ = nullptr;
    // Stopping emits no finished(), so a superseded transition never runs its completion.
    animation->disconnect(this);
    animation->stop();
    animation->deleteLater();
}

void DockPanel::mapWindow() {
    if (isVisible())
        return;
    if (QWindow* w = windowHandle()) {
        hints_.apply(*w, WindowRole::dock);
        hints_.setEdge(*w, edge());
    }
    show();
}

void DockPanel::unmapWindow() {
    if (isVisible())
        hide();
}

void DockPanel::setIgnoresPointer(bool ignore) {
    if (ignoresPointer_ == ignore)
        return;
    ignoresPointer_ = ignore;
    if (ignore) {
        pointerAreaSet_.reset();
        if (QWindow* w = windowHandle())
            hints_.setPointerPassthrough(*w, true);
        return;
    }
    applyPointerArea();
}

void DockPanel::applyPointerArea() {
    QWindow* w = windowHandle();
    if (!w)
        return;
    // Without headroom the whole window takes input, whatever size it has later. Not
    // Qt::WindowTransparentForInput: lifting it pins the input area to the window's size at
    // that moment, so a bar that grows later would take no clicks on its new part.
    if (headroom_ <= 0) {
        if (pointerAreaSet_ != QRect())
            hints_.setPointerPassthrough(*w, false);
        pointerAreaSet_ = QRect();
        return;
    }
    // With headroom only the plate does; the area is set again whenever the window is resized.
    const QRect area = pointerArea();
    if (pointerAreaSet_ == area)
        return;
    pointerAreaSet_ = area;
    hints_.setPointerArea(*w, area);
}

void DockPanel::setReservation(std::optional<EdgeReservation> reservation) {
    reservation_ = std::move(reservation);
    applyReservation(wantsVisible_);
}

void DockPanel::applyReservation(bool shown) {
    const std::optional<EdgeReservation> wanted =
        shown ? reservation_ : std::optional<EdgeReservation>();
    if (wanted == reserved_)
        return;
    reserved_ = wanted;
    if (QWindow* w = windowHandle())
        hints_.reserveEdge(*w, reserved_);
}

} // namespace ovelin
