#pragma once

#include "model/DockPreferences.h"
#include "platform/api/WindowHints.h"

#include <QPointer>
#include <QRectF>
#include <QVariantAnimation>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

namespace ovelin {

// The window that carries one display's bar: frameless, translucent, never focused, a dock-type
// window on every desktop. It knows where it rests, which edge it belongs to and whether it
// should be visible, and slides and fades between its resting and hidden frames.
// Main thread only; owned by the panel controller.
class DockPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int showDurationMs = 220;
    static constexpr int hideDurationMs = 160;

    // Takes ownership of content (the bar view). reduceMotion is read when a transition is
    // asked to animate.
    DockPanel(QWidget* content, WindowHints& hints, std::function<bool()> reduceMotion,
              QWidget* parent = nullptr);
    ~DockPanel() override;

    // Whether the bar should be shown; owners set it before calling applyVisibility().
    bool wantsVisible() const { return wantsVisible_; }
    void setWantsVisible(bool on);
    QRectF restingFrame() const { return restingFrame_; }
    DockPosition position() const { return position_; }
    // Grows by one on every applyVisibility(); a finished hide unmaps the window only when
    // no later transition has started.
    std::int64_t transition() const { return transition_; }

    // Records the resting frame (the bar's plate), the edge and the headroom its window keeps
    // beyond the plate on the side away from the edge (clear, taking no input, reserving
    // nothing), and re-applies the wanted visibility at once. Does nothing when all are
    // unchanged.
    void place(const QRectF& frame, DockPosition position, double headroom = 0);
    double headroom() const { return headroom_; }
    // Where the window rests: the resting frame and its headroom.
    QRectF windowFrame() const;
    // The part of the window that takes the pointer while shown: the plate.
    QRect pointerArea() const;
    // Moves the window to its shown or hidden frame and opacity, mapping or unmapping it.
    enum class Visibility { shown, hidden };
    enum class Motion { animated, immediate };
    void applyVisibility(Visibility visibility, Motion motion);

    QRectF hiddenFrame() const;
    // Whether pointer input currently passes through to the windows behind.
    bool ignoresPointer() const { return ignoresPointer_; }
    // The strip of the desktop this bar keeps free of maximised windows while it is shown;
    // nothing when it reserves none (auto-hide, or an edge between two monitors).
    void setReservation(std::optional<EdgeReservation> reservation);
    std::optional<EdgeReservation> reservation() const { return reservation_; }
    // What the window manager was last told: the reservation while shown, else nothing.
    std::optional<EdgeReservation> reservedNow() const { return reserved_; }
    // The running slide-and-fade, if any (tests drive it to its end instead of waiting).
    QVariantAnimation* animation() const { return animation_; }
    QWidget* content() const { return content_; }
    // Takes the keyboard focus for a walk through the bar (at once, or as soon as the window is
    // mapped), or goes back to never taking it. Docks normally never have the focus.
    void takeKeyboardFocus();
    void releaseKeyboardFocus();
    bool takesKeyboardFocus() const { return takesFocus_; }

Q_SIGNALS:
    // The wanted visibility changed, whoever changed it (the controller, the tray menu).
    void wantsVisibleChanged(bool visible);

private:
    void animateFrame(const QRectF& to, double alpha, int durationMs,
                      std::function<void()> completion);
    void moveNow(const QRectF& to, double alpha);
    void stopAnimation();
    void mapWindow();
    void unmapWindow();
    void setIgnoresPointer(bool ignore);
    void applyPointerArea();
    QRectF withHeadroom(const QRectF& frame) const;
    EdgeReservation::Edge edge() const;
    void setOpacity(double alpha);
    void applyReservation(bool shown);

    WindowHints& hints_;
    std::function<bool()> reduceMotion_;
    QWidget* content_ = nullptr;
    QPointer<QVariantAnimation> animation_;

    bool wantsVisible_ = false;
    QRectF restingFrame_;
    DockPosition position_ = DockPosition::bottom;
    std::int64_t transition_ = 0;
    double headroom_ = 0;
    bool ignoresPointer_ = false;
    // What the window system was last told takes input: nothing, everything, or this area.
    std::optional<QRect> pointerAreaSet_;
    std::optional<EdgeReservation> reservation_;
    std::optional<EdgeReservation> reserved_;
    bool takesFocus_ = false;
    bool focusOnExpose_ = false; // asked while unmapped: the focus goes once it is mapped

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ovelin
