#pragma once

#include <QList>
#include <QObject>

namespace ovelin {

struct Coordinate {
    double latitude = 0;  // degrees
    double longitude = 0; // degrees
    bool operator==(const Coordinate&) const = default;
};

// Whether the desktop lets Ovelin learn where the device is.
enum class LocationAuthorization {
    notDetermined, // not known yet (the first check is running)
    restricted,    // no location service on this system
    denied,        // the service refused
    authorized,
};

// The device's location, one fix at a time, at about city-block accuracy. Every call returns at
// once; outcomes arrive as signals on the main thread.
class LocationService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual LocationAuthorization authorizationStatus() const = 0;
    // Asks (again) whether location may be used; authorizationChanged() reports the answer.
    virtual void requestAuthorization() = 0;
    // One fix: locationsUpdated() or locationFailed(), never both.
    virtual void requestLocation() = 0;
    // Opens the desktop's location privacy settings; false when there are none or they did not
    // open.
    virtual bool openPrivacySettings() = 0;
    // Gives up a fix on its way: neither signal comes for it, and the service keeps no client
    // of the location service open. Nothing happens when no fix is on its way.
    virtual void cancelFix() {}

Q_SIGNALS:
    // The status was first determined or changed; listeners read authorizationStatus().
    void authorizationChanged();
    // The newest fix is last.
    void locationsUpdated(const QList<Coordinate>& locations);
    // No fix: refused, timed out or failed.
    void locationFailed();
};

} // namespace ovelin
