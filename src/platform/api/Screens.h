#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <optional>

namespace ovelin {

// One connected screen in Qt's global coordinates (origin top left, y down).
struct ScreenInfo {
    QString id;          // display identifier: connector name, else model, else "main"
    QString displayName; // manufacturer and model, then the connector
    QRectF frame;
    QRectF visibleFrame; // frame minus the struts of other docks and panels
    bool operator==(const ScreenInfo&) const = default;
};

class Screens : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Connected screens in a stable order.
    virtual QList<ScreenInfo> screens() const = 0;
    // The primary screen; nothing when the platform reports none.
    virtual std::optional<ScreenInfo> mainScreen() const = 0;
    // The screen under a global point, if any.
    virtual std::optional<ScreenInfo> screenAt(QPointF globalPoint) const;

Q_SIGNALS:
    // Once per change: screens added, removed or rearranged, or struts changed.
    void changed();
};

} // namespace ovelin
