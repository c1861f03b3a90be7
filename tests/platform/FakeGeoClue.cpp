// A stand-in for GeoClue 2 on a private system bus: the manager, one client and one location,
// with just what Qt Positioning's geoclue2 plugin uses.
//   fake_geoclue grant LATITUDE LONGITUDE   every Start is followed by a fix
//   fake_geoclue deny                       every Start is refused (as without an agent's consent)
//   fake_geoclue silent                     Start succeeds, no fix ever comes
// Prints "ready" once it owns the name, "set NAME VALUE" for every property a client sets, and
// "stop" when a client is stopped.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMetaObject>
#include <QStringList>
#include <cstdio>

namespace {

// The paths below are built from kRoot during static initialisation, which runs top to bottom, so
// kRoot must stay above them.
const QString kService = QStringLiteral("org.freedesktop.GeoClue2");
const QString kRoot = QStringLiteral("/org/freedesktop/GeoClue2");
const QString kManager = kRoot + QStringLiteral("/Manager");
const QString kClient = kRoot + QStringLiteral("/Client/1");
const QString kLocation = kRoot + QStringLiteral("/Location/1");

// Flushed at once because stdout is block-buffered on a pipe, and a test waiting for a line would
// otherwise not see it.
void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Answers a whole subtree of object paths from one handler, telling the objects apart by path and
// member name. The mode and coordinates are fixed at construction, and nothing a client sends
// changes later answers.
class FakeGeoClue : public QDBusVirtualObject {
public:
    FakeGeoClue(QString mode, double latitude, double longitude)
        : mode_(std::move(mode)), latitude_(latitude), longitude_(longitude) {}

    QString introspect(const QString&) const override { return {}; }

    // Every branch sends a reply or an error and returns true, which tells QtDBus the call is
    // handled. Property calls are sorted out first, for any path; the rest must match both path
    // and member.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        QDBusConnection bus = connection;
        const QString path = message.path();
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
            // Arguments are the interface, the property name and, for Set, the value. value()
            // yields an empty QVariant for a missing one, so a short call is harmless here.
            const QString name = args.value(1).toString();
            if (member == QLatin1String("Set")) {
                // The value arrives wrapped in a D-Bus variant and is unwrapped to print as plain
                // text: DesktopId set to "ovelin" gives "set DesktopId ovelin". It is reported,
                // not stored.
                const QVariant value = args.value(2).value<QDBusVariant>().variant();
                say(QStringLiteral("set %1 %2").arg(name, value.toString()));
                bus.send(message.createReply());
                return true;
            }
            const QVariant value = property(path, name);
            // GetAll ends here too, with the same error as an unknown name.
            if (member != QLatin1String("Get") || !value.isValid()) {
                bus.send(message.createErrorReply(QDBusError::UnknownProperty, name));
                return true;
            }
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
            return true;
        }
        if (path == kManager && member == QLatin1String("GetClient")) {
            bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kClient))));
            return true;
        }
        if (path == kClient && member == QLatin1String("Start")) {
            if (mode_ == QLatin1String("deny")) {
                bus.send(message.createErrorReply(QDBusError::AccessDenied,
                                                  QStringLiteral("'ovelin' disallowed")));
                return true;
            }
            // The reply goes out before the signal, so the client sees Start succeed before the
            // location arrives. In silent mode this reply is all it gets.
            bus.send(message.createReply());
            if (mode_ == QLatin1String("grant")) {
                QDBusMessage updated = QDBusMessage::createSignal(
                    kClient, QStringLiteral("org.freedesktop.GeoClue2.Client"),
                    QStringLiteral("LocationUpdated"));
                // The old location is "/", the path used for none, and the new one is the object
                // whose coordinates property() serves.
                updated << QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")))
                        << QVariant::fromValue(QDBusObjectPath(kLocation));
                bus.send(updated);
            }
            return true;
        }
        if (path == kClient && member == QLatin1String("Stop")) {
            say(QStringLiteral("stop"));
            bus.send(message.createReply());
            return true;
        }
        bus.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        return true;
    }

private:
    // An invalid QVariant means the property is unknown, which handleMessage() turns into an
    // error. The C++ type decides the D-Bus type, so the unsigned suffix and the decimal points
    // matter.
    QVariant property(const QString& path, const QString& name) const {
        if (path == kManager && name == QLatin1String("AvailableAccuracyLevel"))
            return QVariant::fromValue(8u);
        // Stays "/" even after a fix, so the location path is learned from the LocationUpdated
        // signal alone.
        if (path == kClient && name == QLatin1String("Location"))
            return QVariant::fromValue(QDBusObjectPath(QStringLiteral("/")));
        if (path == kLocation) {
            if (name == QLatin1String("Latitude"))
                return latitude_;
            if (name == QLatin1String("Longitude"))
                return longitude_;
            if (name == QLatin1String("Accuracy"))
                return 1000.0;
            if (name == QLatin1String("Altitude") || name == QLatin1String("Speed") ||
                name == QLatin1String("Heading"))
                return -1.0;
            // A null QString still makes a valid QVariant, so the client receives an empty string
            // and not an error.
            if (name == QLatin1String("Description"))
                return QString();
        }
        return {};
    }

    QString mode_;
    double latitude_;
    double longitude_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    // Missing coordinates become 0, so deny and silent need none. The object lives on main's stack
    // and so outlasts the event loop that serves it.
    FakeGeoClue geoclue(mode, args.value(2).toDouble(), args.value(3).toDouble());

    QDBusConnection bus = QDBusConnection::systemBus();
    // SubPath passes on calls for the manager, client and location below kRoot. Registering before
    // the name is claimed means no caller finds the name without its objects.
    if (!bus.isConnected() || !bus.registerVirtualObject(kRoot, &geoclue, QDBusConnection::SubPath))
        return 1;
    // The previous test's instance may still hold the name for a moment: take it over.
    const auto reply =
        bus.interface()->registerService(kService, QDBusConnectionInterface::ReplaceExistingService,
                                         QDBusConnectionInterface::AllowReplacement);
    // Replacement works only if the current owner allowed it, which is why each instance also
    // registers with AllowReplacement.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return 1;
    // Calls that arrive between this line and exec() wait until the event loop runs.
    say(QStringLiteral("ready"));
    return app.exec();
}
