#pragma once

#include "platform/api/Location.h"

namespace ovelin {

// A location service the test drives: it records requests, and the test reports the status,
// fixes and failures with the helpers below.
class FakeLocation : public LocationService {
public:
    using LocationService::LocationService;

    LocationAuthorization status = LocationAuthorization::notDetermined;
    bool settingsResult = true;
    int authorizationRequests = 0;
    int locationRequests = 0;
    int settingsOpened = 0;
    int cancelledFixes = 0;

    LocationAuthorization authorizationStatus() const override { return status; }
    void requestAuthorization() override { ++authorizationRequests; }
    void requestLocation() override { ++locationRequests; }
    void cancelFix() override { ++cancelledFixes; }
    bool openPrivacySettings() override {
        ++settingsOpened;
        return settingsResult;
    }

    void report(LocationAuthorization s) {
        status = s;
        Q_EMIT authorizationChanged();
    }
    void fix(double latitude, double longitude) {
        Q_EMIT locationsUpdated({Coordinate{latitude, longitude}});
    }
    void fail() { Q_EMIT locationFailed(); }
};

} // namespace ovelin
