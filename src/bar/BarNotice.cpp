#include "bar/BarNotice.h"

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

QRect BarNotice::placement(QSize size, const QRect& plate, DockPosition edge, int along,
                           const QRect& screen) {
    QRect r(QPoint(), size);
    switch (edge) {
    case DockPosition::bottom:
        r.moveBottom(plate.top() - 1 - gap);
        r.moveLeft(along - size.width() / 2);
        break;
    case DockPosition::left:
        r.moveLeft(plate.right() + 1 + gap);
        r.moveTop(along - size.height() / 2);
        break;
    case DockPosition::right:
        r.moveRight(plate.left() - 1 - gap);
        r.moveTop(along - size.height() / 2);
        break;
    }
    if (screen.isEmpty())
        return r;
    // Along the bar it slides to stay on screen; away from the plate it never covers it.
    if (edge == DockPosition::bottom)
        r.moveLeft(std::clamp(r.left(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - r.width())));
    else
        r.moveTop(std::clamp(r.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - r.height())));
    return r;
}

void BarNotice::showBeside(const QString& text, const QRect& plate, DockPosition edge, int along) {
    setText(text);
    const int natural = fontMetrics().horizontalAdvance(text) + 2 * (margin() + frameWidth()) + 2;
    setFixedWidth(std::min(maxWidth, natural));
    const QSize size(width(), heightForWidth(width()));
    const QScreen* screen = QGuiApplication::screenAt(plate.center());
    const QRect area = screen ? screen->availableGeometry() : QRect();
    setGeometry(placement(size, plate, edge, along, area));
    show();
    raise();
    expiry_->start();
}

void BarNotice::mousePressEvent(QMouseEvent* event) {
    hide();
    event->accept();
}

} // namespace ovelin
