/*
 * Advances animations from a frame clock that runs only while something is moving. wake() lists an
 * Animated and starts the clock; on each tick frame() advances the listed ones, drops those that
 * report they are done, and stops the clock once the list is empty. The list holds raw pointers,
 * so an Animated must be forgotten before it is destroyed, as HoverFade does in its destructor.
 * Spring stands apart: it only steps its own value when called.
 */
#include "bar/Animation.h"

#include <QEasingCurve>
#include <QPointF>
#include <cmath>
#include <numbers>

namespace ovelin {

TimerFrameClock::TimerFrameClock() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(16);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        const double dt = elapsed_.restart() / 1000.0;
        // After a stall of 2 s, animations move on by 0.1 s instead of jumping to their end.
        if (onFrame)
            onFrame(std::min(dt, 0.1));
    });
}

void TimerFrameClock::start() {
    // wake() calls this even while frames are running; restarting elapsed_ then would lose the
    // time since the last tick.
    if (timer_.isActive())
        return;
    elapsed_.start();
    timer_.start();
}

void TimerFrameClock::stop() {
    timer_.stop();
}

Animator::Animator(std::unique_ptr<FrameClock> clock, std::function<bool()> reduceMotion)
    : clock_(std::move(clock)), reduceMotion_(std::move(reduceMotion)) {
    clock_->onFrame = [this](double dt) { frame(dt); };
}

Animator::~Animator() {
    clock_->stop();
}

void Animator::wake(Animated* a) {
    if (!active_.contains(a))
        active_.append(a);
    clock_->start();
}

void Animator::forget(Animated* a) {
    active_.removeAll(a);
    if (active_.isEmpty())
        clock_->stop();
}

void Animator::frame(double dt) {
    // Advance a copy: an animation may forget itself or wake another while running.
    const QList<Animated*> running = active_;
    for (Animated* a : running) {
        // The membership test comes first because an entry forgotten earlier in this round may
        // already be destroyed, so its pointer must not be followed.
        if (active_.contains(a) && !a->advance(dt))
            active_.removeAll(a);
    }
    if (active_.isEmpty())
        clock_->stop();
}

bool Spring::step(double dt) {
    if (dt <= 0)
        return !isSettled();
    // x(t) = target + (c1 + c2 t) e^{-w t} for a critically damped spring.
    const double w = 2 * std::numbers::pi / response;
    // The closed form is exact for any dt, so long frames cannot make it unstable. From value 0 at
    // rest to target 1, with w * dt = 1, the new value is 1 - 2/e, about 0.26.
    const double c1 = value - target;
    const double c2 = velocity + w * c1;
    const double e = std::exp(-w * dt);
    value = target + (c1 + c2 * dt) * e;
    velocity = (c2 - w * (c1 + c2 * dt)) * e;
    if (isSettled()) {
        snap(target);
        return false;
    }
    return true;
}

bool Spring::isSettled() const {
    // Both limits are needed: a spring crossing its target at speed has no distance left but is
    // not at rest.
    return std::abs(value - target) < 5e-4 && std::abs(velocity) < 5e-3;
}

HoverFade::HoverFade(Animator& animator, std::function<void()> changed)
    : animator_(animator), changed_(std::move(changed)) {}

HoverFade::~HoverFade() {
    animator_.forget(this);
}

void HoverFade::setHovered(bool hovered, bool reduceMotion) {
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    if (reduceMotion) {
        // Drops a fade still in progress, which would otherwise overwrite the value set here on
        // the next frame.
        animator_.forget(this);
        value_ = hovered ? 1 : 0;
        if (changed_)
            changed_();
        return;
    }
    // A reversal starts from the current value: leaving at 0.4 fades from 0.4 to 0 over the full
    // duration, without a jump.
    from_ = value_;
    elapsed_ = 0;
    animator_.wake(this);
}

bool HoverFade::advance(double dt) {
    // The platform's ease-out: cubic Bezier (0, 0) (0.58, 1).
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    elapsed_ += dt;
    const double t = std::min(elapsed_ / duration, 1.0);
    const double target = hovered_ ? 1 : 0;
    value_ = from_ + (target - from_) * curve.valueForProgress(t);
    if (changed_)
        changed_();
    // t is capped at 1, so the last step lands on the target, and false then makes frame() drop
    // this fade.
    return t < 1;
}

} // namespace ovelin
