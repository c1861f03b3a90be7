#include "platform/linux/UnityLauncherEntries.h"

#include "platform/linux/Logging.h"

#include <QDBusArgument>
#include <QDBusVariant>

namespace ovelin {

namespace {
const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kLauncherName = QStringLiteral("com.canonical.Unity");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// The a{sv} argument arrives as a QDBusArgument when the slot takes the whole message.
QVariantMap propertiesOf(const QVariant& argument) {
    if (argument.canConvert<QDBusArgument>()) {
        const auto arg = argument.value<QDBusArgument>();
        if (arg.currentType() != QDBusArgument::MapType)
            return {};
        QVariantMap map;
        arg >> map;
        return map;
    }
    if (argument.metaType() == QMetaType::fromType<QVariantMap>())
        return argument.toMap();
    return {};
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
    // owned (by Unity or another dock) is left to its owner.
    ownsLauncherName_ = bus_.registerService(kLauncherName);
    if (!ownsLauncherName_)
        qCInfo(lcWorkspace) << "launcher entries:" << kLauncherName
                            << "is owned by another program";
}

UnityLauncherEntries::~UnityLauncherEntries() {
    if (ownsLauncherName_)
        bus_.unregisterService(kLauncherName);
}

void UnityLauncherEntries::onUpdate(const QDBusMessage& message) {
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || args[0].metaType() != QMetaType::fromType<QString>())
        return;
    const QString sender = message.service();
    senders_.insert(sender);
    Q_EMIT updated(sender, args[0].toString(), propertiesOf(args[1]));
}

void UnityLauncherEntries::onNameOwnerChanged(const QString& name, const QString& oldOwner,
                                              const QString& newOwner) {
    // A unique name is released once, when its connection closes.
    if (!newOwner.isEmpty() || oldOwner != name || !senders_.remove(name))
        return;
    Q_EMIT senderGone(name);
}

} // namespace ovelin
