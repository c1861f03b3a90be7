#include <gio/gdesktopappinfo.h>

#include "platform/linux/GeoClueLocation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QMetaObject>
#include <QVariantMap>
#include <algorithm>
#include <memory>
#include <utility>

namespace ovelin {

namespace {

const QString kService = QStringLiteral("org.freedesktop.GeoClue2");
const QString kManagerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");

// Long enough for the bus to start GeoClue on demand; the call never blocks the main thread.
constexpr int kCheckTimeoutMs = 10000;

// The desktop's location privacy panel, in order of preference.
const char* const privacyPanels[] = {
    "gnome-location-panel.desktop", // GNOME 40 and later
    "gnome-privacy-panel.desktop",  // older GNOME
};

struct GObjectDeleter {
    void operator()(gpointer p) const {
        if (p)
            g_object_unref(p);
    }
};

} // namespace

GeoClueLocation::GeoClueLocation(QString desktopId, int fixTimeoutMs, QObject* parent)
    : LocationService(parent), desktopId_(std::move(desktopId)),
      fixTimeoutMs_(std::max(fixTimeoutMs, 1000)) {}

GeoClueLocation::~GeoClueLocation() = default;

void GeoClueLocation::requestAuthorization() {
    check();
}

void GeoClueLocation::requestLocation() {
    if (checking_ || status_ == LocationAuthorization::notDetermined) {
        // GeoClue is first asked about when a fix is wanted, never at start.
        fixWanted_ = true;
        check();
        return;
    }
    if (status_ == LocationAuthorization::restricted) {
        // Reported like any other outcome: after the caller has returned.
        QMetaObject::invokeMethod(this, &GeoClueLocation::locationFailed, Qt::QueuedConnection);
        return;
    }
    startFix();
}

bool GeoClueLocation::openPrivacySettings() {
    for (const char* id : privacyPanels) {
        std::unique_ptr<GDesktopAppInfo, GObjectDeleter> info(g_desktop_app_info_new(id));
        if (!info)
            continue;
        // Spawned directly, no shell; GLib reaps the child.
        return g_desktop_app_info_launch_uris_as_manager(info.get(), nullptr, nullptr,
                                                         G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr);
    }
    return false;
}

// Reading the manager's accuracy property proves GeoClue is there and answering (the bus starts
// it when it is installed but not running) before the plugin makes its own, blocking calls.
void GeoClueLocation::check() {
    if (checking_)
        return;
    checking_ = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(
            this, [this] { checked(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kManagerPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.GeoClue2.Manager")
        << QStringLiteral("AvailableAccuracyLevel");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, kCheckTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        checked(!w->isError());
    });
}

void GeoClueLocation::checked(bool available) {
    checking_ = false;
    // A refusal stands until GeoClue disappears; only a fix lifts it.
    if (!available)
        setStatus(LocationAuthorization::restricted);
    else if (status_ != LocationAuthorization::denied)
        setStatus(LocationAuthorization::authorized);
    else
        Q_EMIT authorizationChanged();
    if (std::exchange(fixWanted_, false))
        requestLocation();
}

void GeoClueLocation::setStatus(LocationAuthorization status) {
    status_ = status;
    Q_EMIT authorizationChanged();
}

// One plugin source per fix: it is dropped once it has answered, so every request starts from a
// fresh GeoClue client (the plugin does not deliver a second fix to a source it stopped).
void GeoClueLocation::startFix() {
    if (source_)
        return; // a fix is on its way; its answer serves this request too
    QGeoPositionInfoSource* source = QGeoPositionInfoSource::createSource(
        QStringLiteral("geoclue2"), QVariantMap{{QStringLiteral("desktopId"), desktopId_}}, this);
    if (!source) {
        // The plugin is not installed: no location service as far as Ovelin can tell.
        setStatus(LocationAuthorization::restricted);
        QMetaObject::invokeMethod(this, &GeoClueLocation::locationFailed, Qt::QueuedConnection);
        return;
    }
    source_ = source;
    // Street level, the closest GeoClue offers to a kilometre without asking for GPS.
    source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    connect(source, &QGeoPositionInfoSource::positionUpdated, this,
            [this, source](const QGeoPositionInfo& info) {
                if (source != source_)
                    return;
                dropSource();
                const QGeoCoordinate c = info.coordinate();
                if (!c.isValid()) {
                    Q_EMIT locationFailed();
                    return;
                }
                if (status_ != LocationAuthorization::authorized)
                    setStatus(LocationAuthorization::authorized);
                Q_EMIT locationsUpdated({Coordinate{c.latitude(), c.longitude()}});
            });
    connect(source, &QGeoPositionInfoSource::errorOccurred, this,
            [this, source](QGeoPositionInfoSource::Error error) {
                if (source != source_)
                    return;
                dropSource();
                Q_EMIT locationFailed();
                // GeoClue is there (the check said so), so an access error is its refusal.
                if (error == QGeoPositionInfoSource::AccessError &&
                    status_ != LocationAuthorization::denied)
                    setStatus(LocationAuthorization::denied);
            });
    source->requestUpdate(fixTimeoutMs_);
}

// The plugin leaves GeoClue's client running when its source goes before the fix came (it stops
// the client only after an answer or its own timeout), and GeoClue keeps locating for it. GeoClue
// hands each bus connection one client, the one the plugin started on this same connection, so
// it is asked for and stopped here.
void GeoClueLocation::cancelFix() {
    fixWanted_ = false;
    if (!source_)
        return;
    dropSource();
    QDBusConnection bus = QDBusConnection::systemBus();
    const QDBusMessage getClient = QDBusMessage::createMethodCall(
        kService, kManagerPath, QStringLiteral("org.freedesktop.GeoClue2.Manager"),
        QStringLiteral("GetClient"));
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(getClient, kCheckTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> client = *w;
        if (client.isError())
            return;
        QDBusConnection::systemBus().asyncCall(QDBusMessage::createMethodCall(
            kService, client.value().path(), QStringLiteral("org.freedesktop.GeoClue2.Client"),
            QStringLiteral("Stop")));
    });
}

// Called from the source's own signals, so it goes later.
void GeoClueLocation::dropSource() {
    source_->deleteLater();
    source_ = nullptr;
}

} // namespace ovelin
