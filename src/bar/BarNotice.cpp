/*
 * One tooltip window serves every message of its bar. showBeside() takes the text, settles the
 * width and then the height that follows from it, has placement() find the position, and starts
 * the timer that hides the window.
 */
#include "bar/BarNotice.h"

#include "bar/NameLabel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace ovelin {

BarNotice::BarNotice(QWidget* bar)
    : QLabel(bar, Qt::ToolTip | Qt::FramelessWindowHint), expiry_(new QTimer(this)) {
    // The desktop's tooltip look, so the message reads as the system's own.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(6);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("barNotice"));
    expiry_->setSingleShot(true);
    expiry_->setInterval(durationMs);
    connect(expiry_, &QTimer::timeout, this, &QWidget::hide);
}

// For along = 500 on a bottom bar the anchor starts at x 499 and is 2 wide, so its middle lies on
// 500.
QRect BarNotice::placement(QSize size, const QRect& plate, DockPosition edge, int along,
                           const QRect& screen) {
    // Two pixels wide across `along`: the message's middle falls on it.
    const QRect anchor = edge == DockPosition::bottom
                             ? QRect(along - 1, plate.top(), 2, plate.height())
                             : QRect(plate.left(), along - 1, plate.width(), 2);
    return frameBesideBar(size, anchor, edge, gap, screen);
}

void BarNotice::showBeside(const QString& text, const QRect& plate, DockPosition edge, int along) {
    setText(text);
    // Text width plus margin and frame on both sides, with 2 pixels to spare; anything wider than
    // maxWidth wraps. The width must be fixed first, because heightForWidth() below reads it.
    const int natural = fontMetrics().horizontalAdvance(text) + 2 * (margin() + frameWidth()) + 2;
    setFixedWidth(std::min(maxWidth, natural));
    const QSize size(width(), heightForWidth(width()));
    const QScreen* screen = QGuiApplication::screenAt(plate.center());
    const QRect area = screen ? screen->availableGeometry() : QRect();
    setGeometry(placement(size, plate, edge, along, area));
    show();
    raise();
    // Restarts a running timer, so a replacing message gets its full time.
    expiry_->start();
}

void BarNotice::mousePressEvent(QMouseEvent* event) {
    // The timer may run on; its later hide() changes nothing, and a new message restarts it.
    hide();
    event->accept();
}

} // namespace ovelin
