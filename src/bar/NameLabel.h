#pragma once

#include "model/DockPreferences.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace ovelin {

// Where a window of this size goes beside anchor (global coordinates), gap away from it:
// above a bottom bar, beside a side bar, centred on the anchor along the bar and kept on the
// screen (when one is given). The bar's name label and its messages both sit there.
QRect frameBesideBar(QSize size, const QRect& anchor, DockPosition position, int gap,
                     const QRect& screen);

// Where a name label of this size goes beside anchor (the part of the bar's window across from
// the hovered item, global coordinates): above a bottom bar, beside a side bar, gap away from
// it, centred on the item and kept on the screen.
QRect nameLabelFrame(QSize size, const QRect& anchor, DockPosition position, const QRect& screen);

// The name of the bar item under the pointer, in a small window of its own outside the bar, in
// the bar's colours. It takes neither input nor focus. Owned by the bar; main thread.
class NameLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 6;

    explicit NameLabel(QWidget* bar);

    // The plate, edge and text colours, from the bar's configuration.
    void setLook(const DockDisplayPreferences& config);
    // Shows text for item beside anchor; follows the item until it goes or hideName().
    void showName(QWidget* item, const QString& text, const QRect& anchor, DockPosition position);
    void hideName();
    // The item whose name is shown; null while hidden.
    QWidget* item() const { return isVisible() ? item_.data() : nullptr; }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> item_;
    QString text_;
    QSize textSize_; // of text_, measured once per text: a sweep moves the label every frame
    QColor fill_;
    QColor edge_;
    QColor ink_;
    double radius_ = 8;
};

} // namespace ovelin
