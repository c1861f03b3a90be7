#include "app/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>

namespace ovelin {

AfterFirstFrame::AfterFirstFrame(std::function<void()> job, int fallbackMs, QObject* parent)
    : QObject(parent), job_(std::move(job)) {
    qApp->installEventFilter(this);
    fallback_.setSingleShot(true);
    connect(&fallback_, &QTimer::timeout, this, &AfterFirstFrame::run);
    fallback_.start(fallbackMs);
}

AfterFirstFrame::~AfterFirstFrame() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // The paint event is delivered before the frame is flushed to the server; the queued call
    // runs after this turn, when the frame is out.
    if (event->type() == QEvent::Paint && !queued_) {
        queued_ = true;
        qApp->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &AfterFirstFrame::run, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void AfterFirstFrame::run() {
    if (!job_)
        return;
    fallback_.stop();
    qApp->removeEventFilter(this);
    std::exchange(job_, nullptr)();
}

} // namespace ovelin
