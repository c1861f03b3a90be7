#pragma once

#include "bar/WidgetTileView.h"

namespace ovelin {

// The pomodoro tile: a ring with the remaining time, the phase name, and start/pause and reset
// buttons.
class TimerTile : public WidgetTileView {
    Q_OBJECT
public:
    TimerTile(PomodoroTimer& pomodoro, Animator& animator, QWidget* parent);
    QString ringText() const override;

private:
    // Where everything goes, for painting and for the buttons alike.
    struct Layout {
        QRectF ring;
        QRectF name;
        QRectF buttons[2];
    };
    Layout layout(const QRectF& content) const;
    void refresh();
    void paintContent(QPainter& painter, const QRectF& content) override;
    void placeChildren(const QRectF& content) override;

    PomodoroTimer& pomodoro_;
    QWidget* ring_ = nullptr; // accessible stand-in for the ring
};

} // namespace ovelin
