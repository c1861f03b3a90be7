#pragma once

#include "platform/api/Location.h"

#include <QString>

class QGeoPositionInfoSource;

namespace ovelin {

// The device's location from GeoClue 2 on the system bus, through Qt Positioning's geoclue2
// plugin. Whether GeoClue is there is checked on the first request for a fix and on each
// requestAuthorization() (never at construction, so GeoClue is not started for a dock that
// shows no weather), with an asynchronous call: no bus or no GeoClue is "restricted",
// GeoClue answering is "authorized", and GeoClue refusing a fix turns it into "denied".
// Main thread only.
class GeoClueLocation final : public LocationService {
    Q_OBJECT
public:
    // fixTimeoutMs: how long one fix may take before it counts as failed (at least 1000).
    explicit GeoClueLocation(QString desktopId, int fixTimeoutMs = 30000,
                             QObject* parent = nullptr);
    ~GeoClueLocation() override;

    LocationAuthorization authorizationStatus() const override { return status_; }
    void requestAuthorization() override;
    void requestLocation() override;
    bool openPrivacySettings() override;
    void cancelFix() override;

private:
    void check();
    void checked(bool available);
    void setStatus(LocationAuthorization status);
    void startFix();
    void dropSource();

    QString desktopId_;
    int fixTimeoutMs_;
    LocationAuthorization status_ = LocationAuthorization::notDetermined;
    bool checking_ = false;
    bool fixWanted_ = false;                   // a fix was asked for while the check ran
    bool fixPending_ = false;                  // a fix was asked of the plugin and not yet answered
    QGeoPositionInfoSource* source_ = nullptr; // created on the first fix
};

} // namespace ovelin
