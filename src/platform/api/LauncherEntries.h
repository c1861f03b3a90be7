#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace ovelin {

// Launcher entry updates that applications broadcast on the session bus: badge counts,
// progress and urgency for the application named by a URI ("application://NAME.desktop").
// Main thread only; nothing here is polled.
class LauncherEntries : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // An application sent new values; properties holds only the keys it changed, with the
    // types it chose (they are checked by the reader).
    void updated(const QString& sender, const QString& appUri, const QVariantMap& properties);
    // A sender left the bus: what it said no longer holds.
    void senderGone(const QString& sender);
};

} // namespace ovelin
