#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace ovelin {

// Source of animation frames. The bar starts it when something moves and stops it when all is
// still, so an idle bar has no timer running. Tests drive a fake one frame by frame.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Called once per frame with the seconds since the previous frame.
    std::function<void(double)> onFrame;
};

// About 60 frames a second from a precise QTimer, only between start() and stop().
class TimerFrameClock : public FrameClock {
public:
    TimerFrameClock();
    void start() override;
    void stop() override;
    bool isRunning() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    QElapsedTimer elapsed_;
};

// Something that changes over time; advance() answers whether it still moves.
class Animated {
public:
    virtual ~Animated() = default;
    virtual bool advance(double dt) = 0;
};

// Runs the frame clock while any registered animation still moves. Main thread only.
class Animator {
public:
    // reduceMotion answers whether the desktop asks for reduced motion now (a cached flag);
    // none: never.
    explicit Animator(std::unique_ptr<FrameClock> clock, std::function<bool()> reduceMotion = {});
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // Starts frames for a (no-op when it already runs).
    void wake(Animated* a);
    // Drops a; owners call this before they go away.
    void forget(Animated* a);
    bool isRunning() const { return clock_->isRunning(); }
    bool reduceMotion() const { return reduceMotion_ && reduceMotion_(); }

private:
    void frame(double dt);
    std::unique_ptr<FrameClock> clock_;
    std::function<bool()> reduceMotion_;
    QList<Animated*> active_;
};

// A critically damped spring (damping fraction 1) with the given response, stepped exactly.
// Retargeting keeps the current velocity, so a moving pointer gives a smooth path; the blend
// between springs only matters when the response changes, and it never does here.
struct Spring {
    double value = 0;
    double velocity = 0;
    double target = 0;
    static constexpr double response = 0.2;

    void snap(double v) {
        value = target = v;
        velocity = 0;
    }
    // Returns whether the spring still moves after dt seconds.
    bool step(double dt);
    bool isSettled() const;
};

// The hover plate's opacity: ease-out over 0.13 s towards 0 or 1.
class HoverFade : public Animated {
public:
    static constexpr double duration = 0.13;
    HoverFade(Animator& animator, std::function<void()> changed);
    ~HoverFade() override;
    HoverFade(const HoverFade&) = delete;
    HoverFade& operator=(const HoverFade&) = delete;

    void setHovered(bool hovered, bool reduceMotion);
    bool hovered() const { return hovered_; }
    double value() const { return value_; }
    bool advance(double dt) override;

private:
    Animator& animator_;
    std::function<void()> changed_;
    bool hovered_ = false;
    double value_ = 0;
    double from_ = 0;
    double elapsed_ = 0;
};

} // namespace ovelin
