#pragma once

#include "platform/api/PointerMonitor.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

namespace ovelin {

// Wayland tells a client about the pointer only over its own surfaces, so this monitor hears
// nothing while the pointer is elsewhere and never asks. Edge areas are thin see-through strips
// (layer surfaces along a whole screen side) whose entry reports an arrival at the edge. While
// following, Ovelin's bars, strips and their menus report every movement over them; leaving
// them all, after a short grace for the gaps between them, reports the pointer as away. A strip
// that revealed a bar stays while the monitor follows, so moving away from the edge without
// touching the bar is heard too. Main thread only.
class WaylandPointerMonitor final : public PointerMonitor {
    Q_OBJECT
public:
    explicit WaylandPointerMonitor(QObject* parent = nullptr);
    ~WaylandPointerMonitor() override;

    void start() override;
    void stop() override;
    bool isFollowing() const override { return following_; }
    void setEdgeAreas(const QList<QRect>& areas) override;
    QList<QRect> edgeAreas() const override { return areas_; }
    QPointF position() const override { return position_; }

    // Where the pointer is reported once it has left every surface of Ovelin's.
    static QPointF away() { return {-1e7, -1e7}; }
    // How long the pointer may be between Ovelin's surfaces before it counts as away: the
    // gap between a strip and its bar is crossed on the way in; a bar is left for good sooner.
    static constexpr int stripGraceMs = 500;
    static constexpr int barGraceMs = 150;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Strip;
    void reconcile();
    void arrived(QPointF at);
    void left(int graceMs);

    bool following_ = false;
    QList<QRect> areas_;
    std::vector<std::unique_ptr<Strip>> strips_;
    QPointF position_ = away();
    // Ovelin's surfaces the pointer is over now: entered, not yet left, and still shown (a
    // tooltip or menu can vanish under the pointer without a leave).
    QList<QPointer<QWindow>> inside_;
    bool isInside();
    QTimer grace_;
    bool reconcileQueued_ = false;
};

} // namespace ovelin
