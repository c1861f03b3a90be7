#include "platform/linux/SessionInstance.h"

#include "platform/linux/Logging.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace ovelin {

namespace {

const QString objectPath = QStringLiteral("/org/ovelin/Ovelin");
const QString interfaceName = QStringLiteral("org.ovelin.Ovelin");
// The bus daemon answers name requests at once; a longer wait means it is stuck.
constexpr int busDaemonTimeoutMs = 3000;
// DBUS_NAME_FLAG_DO_NOT_QUEUE; replies DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER, _ALREADY_OWNER.
constexpr uint doNotQueue = 4;
constexpr uint primaryOwner = 1;
constexpr uint alreadyOwner = 4;

QDBusMessage busDaemonCall(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, busDaemonTimeoutMs);
}

} // namespace

// The object later starts call. Its one method answers the failure text, empty on success, and
// what to tell the user of a success.
class InstanceService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.ovelin.Ovelin")
public:
    explicit InstanceService(SessionInstance::Handler handler) : handler_(std::move(handler)) {}

public Q_SLOTS:
    Q_SCRIPTABLE QString Run(const QString& command, QString& report) {
        qCDebug(lcInstance) << "command handed over:" << command;
        const SessionInstance::Reply reply =
            handler_ ? handler_(command) : SessionInstance::Reply{};
        report = reply.error ? QString() : reply.report;
        return reply.error.value_or(QString());
    }

private:
    SessionInstance::Handler handler_;
};

SessionInstance::SessionInstance(QString runtimeDirectory, QString displayName,
                                 QString tempDirectory, QObject* parent)
    : QObject(parent), runtimeDirectory_(std::move(runtimeDirectory)),
      tempDirectory_(std::move(tempDirectory)) {
    displayName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]")), QStringLiteral("_"));
    lockName_ = QStringLiteral("ovelin-") +
                (displayName.isEmpty() ? QStringLiteral("default") : displayName) +
                QStringLiteral(".lock");
}

QString SessionInstance::privacyProblem(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("Instance", "it is not a folder");
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate("Instance", "it belongs to another user");
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QCoreApplication::translate("Instance", "other users may enter it");
    return {};
}

// A lock in a folder someone else controls can be taken away or pointed elsewhere, so only a
// private folder will do: the runtime folder, or one of Ovelin's own under the temporary folder.
bool SessionInstance::chooseLockPath() {
    if (!runtimeDirectory_.isEmpty() && privacyProblem(runtimeDirectory_).isEmpty()) {
        lockPath_ = runtimeDirectory_ + QLatin1Char('/') + lockName_;
        return true;
    }
    const QString folder =
        tempDirectory_ + QStringLiteral("/ovelin-") + QString::number(::geteuid());
    // Fails harmlessly when the folder exists; the check below decides whether it will do.
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    const QString problem = privacyProblem(folder);
    if (!problem.isEmpty()) {
        failureReason_ =
            QCoreApplication::translate("Instance", "cannot use %1 for the lock file: %2")
                .arg(folder, problem);
        return false;
    }
    lockPath_ = folder + QLatin1Char('/') + lockName_;
    return true;
}

SessionInstance::~SessionInstance() {
    release();
}

bool SessionInstance::sessionBusConfigured() {
    // Without an address libdbus would try X11 autolaunch and start a bus nobody else uses.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

SessionInstance::Claim SessionInstance::claim(Handler handler) {
    if (sessionBusConfigured() && QDBusConnection::sessionBus().isConnected()) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The object goes up before the name, so a start racing this one finds it served.
        service_ = std::make_unique<InstanceService>(std::move(handler));
        bus.registerObject(objectPath, service_.get(), QDBusConnection::ExportScriptableSlots);
        const QDBusMessage reply =
            busDaemonCall(QStringLiteral("RequestName"), {busName(), doNotQueue});
        if (reply.type() == QDBusMessage::ReplyMessage) {
            const uint result = reply.arguments().value(0).toUInt();
            viaBus_ = true;
            if (result == primaryOwner || result == alreadyOwner) {
                ownsName_ = true;
                return Claim::first;
            }
            bus.unregisterObject(objectPath);
            service_.reset();
            return Claim::alreadyRunning;
        }
        qCWarning(lcInstance).noquote()
            << "cannot register on the session bus:" << reply.errorMessage();
        bus.unregisterObject(objectPath);
        service_.reset();
    }

    viaBus_ = false;
    if (!chooseLockPath()) {
        qCWarning(lcInstance).noquote() << failureReason_;
        return Claim::failed;
    }
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A lock whose process is gone is taken over; a live one never goes stale by age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return Claim::first;
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    if (error == QLockFile::LockFailedError)
        return Claim::alreadyRunning;
    failureReason_ =
        QCoreApplication::translate("Instance", "cannot create the lock file %1").arg(lockPath_);
    qCWarning(lcInstance).noquote() << failureReason_;
    return Claim::failed;
}

void SessionInstance::release() {
    if (ownsName_) {
        busDaemonCall(QStringLiteral("ReleaseName"), {busName()});
        QDBusConnection::sessionBus().unregisterObject(objectPath);
        ownsName_ = false;
    }
    service_.reset();
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

SessionInstance::Outcome SessionInstance::forward(const QString& command, int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {false,
                QCoreApplication::translate("Instance", "the session bus cannot be reached")};

    // Watch before calling, so the instance leaving right after its reply is not missed.
    QDBusServiceWatcher watcher(busName(), bus, QDBusServiceWatcher::WatchForUnregistration);
    QEventLoop loop;
    bool gone = false;
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, &loop, [&] {
        gone = true;
        loop.quit();
    });

    const bool quitting = command == QLatin1String("quit");
    QDBusMessage call =
        QDBusMessage::createMethodCall(busName(), objectPath, interfaceName, QStringLiteral("Run"));
    call << command;
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        const QString error = reply.arguments().value(0).toString();
        if (!error.isEmpty())
            return {true, error, {}};
        if (!quitting)
            return {true, std::nullopt, reply.arguments().value(1).toString()};
    } else if (!quitting) {
        // A quitting instance may leave before its reply is out; anything else is a failure.
        return {false, reply.errorMessage()};
    }
    if (!quitting)
        return {true, std::nullopt};

    const QDBusMessage owner = busDaemonCall(QStringLiteral("NameHasOwner"), {busName()});
    if (owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().value(0).toBool())
        return {true, std::nullopt};
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!gone)
        loop.exec();
    if (gone)
        return {true, std::nullopt};
    return {true, QCoreApplication::translate("Instance", "Ovelin did not quit in time")};
}

} // namespace ovelin

#include "SessionInstance.moc"
