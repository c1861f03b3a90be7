#pragma once

#include <QColor>
#include <QWidget>

namespace ovelin {

// The mark at a cut edge of a bar whose content runs past it: a fade over the cut items and a
// chevron pointing where more content lies. Lies above the bar's children and takes no input.
// Child of the bar; main thread only.
class ScrollCue : public QWidget {
    Q_OBJECT
public:
    // Which way the hidden content lies, seen from the bar's middle.
    enum class Direction { back, forward };
    ScrollCue(Direction direction, QWidget* parent);
    // Vertical bars point up and down, bottom bars left and right.
    void setLook(bool vertical, const QColor& tint);
    Direction direction() const { return direction_; }
    // Length of the cue along the bar's axis.
    static constexpr int depth = 18;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction direction_;
    bool vertical_ = false;
    QColor tint_ = Qt::white;
};

} // namespace ovelin
