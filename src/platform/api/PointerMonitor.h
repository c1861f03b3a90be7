#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>

namespace ovelin {

// Reports pointer movements and left presses on the desktop, but only as much as its owner
// asks for: the whole stream while following, and otherwise only the pointer's arrival in a
// few edge areas. Nothing at all when neither is asked for.
class PointerMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts reporting every movement and left press anywhere. Idempotent.
    virtual void start() = 0;
    // Ends that stream; the edge areas stay. Idempotent.
    virtual void stop() {}
    virtual bool isFollowing() const { return false; }
    // Areas (global coordinates) whose entry by the pointer is reported once per arrival while
    // the stream is off or on; replaces the previous set. Clicks in an area reach the windows
    // below it only after the owner has taken the area away.
    virtual void setEdgeAreas(const QList<QRect>& areas) { Q_UNUSED(areas); }
    virtual QList<QRect> edgeAreas() const { return {}; }
    virtual QPointF position() const = 0;

Q_SIGNALS:
    void pointerEvent(QPointF globalPosition);
};

} // namespace ovelin
