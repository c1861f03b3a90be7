#include "platform/linux/UnityLauncherEntries.h"

#include "platform/linux/Logging.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <optional>

namespace ovelin {

namespace {
const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kLauncherName = QStringLiteral("com.canonical.Unity");
// RequestName's flag and answers, as the bus daemon defines them.
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;
constexpr uint kAlreadyOwner = 4;
constexpr int kRequestTimeoutMs = 2000;
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// The a{sv} argument arrives as a QDBusArgument when the slot takes the whole message. Any
// sender on the bus chooses its wire types, and reading a map of other types as a{sv} makes
// libdbus crash: the signature is checked before anything is read.
std::optional<QVariantMap> propertiesOf(const QVariant& argument) {
    if (argument.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto arg = argument.value<QDBusArgument>();
        if (arg.currentSignature() != QLatin1String("a{sv}"))
            return std::nullopt;
        return qdbus_cast<QVariantMap>(arg);
    }
    if (argument.metaType() == QMetaType::fromType<QVariantMap>())
        return argument.toMap();
    return std::nullopt;
}
} // namespace

UnityLauncherEntries::UnityLauncherEntries(QDBusConnection bus, QObject* parent)
    : LauncherEntries(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected())
        return;
    // Empty service and path: every sender, every object path.
    const bool updates = bus_.connect(QString(), QString(), kInterface, QStringLiteral("Update"),
                                      this, SLOT(onUpdate(QDBusMessage)));
    const bool owners =
        bus_.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                     SLOT(onNameOwnerChanged(QString, QString, QString)));
    listening_ = updates && owners;
    if (!listening_) {
        qCWarning(lcWorkspace) << "launcher entries: could not listen on the session bus";
        return;
    }
    // Applications built on libunity, and many that speak the protocol themselves, send updates
    // only while a launcher owns this name, and send their whole state again when it appears
    // (the protocol has no query). Outside Unity the dock is that launcher; a name already
    // owned (by Unity or another dock) is left to its owner. Asked without waiting.
    QDBusMessage request = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                          QStringLiteral("RequestName"));
    request << kLauncherName << kDoNotQueue;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(request, kRequestTimeoutMs), this);
    nameRequestPending_ = true;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        nameRequestPending_ = false;
        const QDBusMessage reply = watcher->reply();
        const uint result =
            reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                ? reply.arguments().first().toUInt()
                : 0;
        ownsLauncherName_ = result == kPrimaryOwner || result == kAlreadyOwner;
        if (!ownsLauncherName_)
            qCInfo(lcWorkspace) << "launcher entries:" << kLauncherName
                                << "is held by another program";
    });
}

UnityLauncherEntries::~UnityLauncherEntries() {
    // Also when the request is still on its way: the bus handles the release after it.
    if (ownsLauncherName_ || nameRequestPending_) {
        QDBusMessage release = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                              QStringLiteral("ReleaseName"));
        release << kLauncherName;
        release.setAutoStartService(false);
        bus_.send(release);
    }
}

void UnityLauncherEntries::onUpdate(const QDBusMessage& message) {
    if (message.signature() != QLatin1String("sa{sv}"))
        return;
    const QList<QVariant> args = message.arguments();
    if (args.size() != 2 || args[0].metaType() != QMetaType::fromType<QString>())
        return;
    const std::optional<QVariantMap> properties = propertiesOf(args[1]);
    if (!properties)
        return;
    const QString sender = message.service();
    senders_.insert(sender);
    Q_EMIT updated(sender, args[0].toString(), *properties);
}

void UnityLauncherEntries::onNameOwnerChanged(const QString& name, const QString& oldOwner,
                                              const QString& newOwner) {
    // A unique name is released once, when its connection closes.
    if (!newOwner.isEmpty() || oldOwner != name || !senders_.remove(name))
        return;
    Q_EMIT senderGone(name);
}

} // namespace ovelin
