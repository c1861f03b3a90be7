#pragma once

#include <QObject>
#include <QPointF>

namespace ovelin {

// Reports every pointer movement and left press anywhere on the desktop.
class PointerMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Idempotent; events flow only after the first call.
    virtual void start() = 0;
    virtual QPointF position() const = 0;

Q_SIGNALS:
    void pointerEvent(QPointF globalPosition);
};

} // namespace ovelin
