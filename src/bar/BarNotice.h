#pragma once

#include "model/DockPreferences.h"

#include <QLabel>
#include <QRect>

class QTimer;

namespace ovelin {

// A short message beside a bar, where the user is looking when something they did on it did not
// work (a failed save, a refused drop). A tooltip-style window outside the bar's plate: above a
// bottom bar, beside a side bar, never over the icons. It takes no focus, hides itself after a
// while or when clicked, and a new message replaces the one showing. Main thread; owned by the
// bar view.
class BarNotice : public QLabel {
    Q_OBJECT
public:
    static constexpr int durationMs = 6000;
    static constexpr int gap = 8; // between the plate and the message
    static constexpr int maxWidth = 360;

    explicit BarNotice(QWidget* bar);

    // plate: the bar's plate in global coordinates; along: the global coordinate along the bar
    // the message centres on (the pointer, or where the user dropped).
    void showBeside(const QString& text, const QRect& plate, DockPosition edge, int along);
    // Where a message of this size goes, kept inside the screen's available area.
    static QRect placement(QSize size, const QRect& plate, DockPosition edge, int along,
                           const QRect& screen);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer* expiry_;
};

} // namespace ovelin
