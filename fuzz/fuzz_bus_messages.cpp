// What any program on the session bus can send: the bytes are one whole D-Bus message, sent
// over a real connection to the bus readers, so Qt's demarshalling runs on them as it does on
// the bus. Launcher entry updates and name changes reach the listeners through their own
// subscriptions; signals named org.ovelin.Fuzz.Properties and .Names carry the shapes of the
// players' GetAll and ListNames replies to their readers. A crash, a hang or a bound broken is
// a finding.

#include <gio/gio.h>

#include "platform/linux/MprisPlayers.h"
#include "platform/linux/UnityLauncherEntries.h"
#include "services/LauncherBadges.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDeadlineTimer>
#include <QDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace ovelin;

namespace {

const QString kFuzzInterface = QStringLiteral("org.ovelin.Fuzz");

// The Qt end of the connection: the real readers, and a sink for the reply shapes.
class Readers : public QObject {
    Q_OBJECT
public:
    explicit Readers(const QDBusConnection& connection)
        : connection_(connection), entries_(std::make_unique<UnityLauncherEntries>(connection_)),
          badges_(std::make_unique<LauncherBadges>(*entries_)),
          players_(std::make_unique<MprisPlayers>(connection_, MprisOptions{})) {
        for (const char* member : kMembers)
            connection_.connect(QString(), QString(), kFuzzInterface, QString::fromLatin1(member),
                                this, SLOT(onMessage(QDBusMessage)));
    }
    // Every receiver goes, and takes its subscriptions with it, before the connection is
    // dropped: the connection's thread tears its subscriptions down on its own and must not
    // meet a receiver being destroyed on this one.
    ~Readers() override {
        for (const char* member : kMembers)
            connection_.disconnect(QString(), QString(), kFuzzInterface,
                                   QString::fromLatin1(member), this,
                                   SLOT(onMessage(QDBusMessage)));
        players_.reset();
        badges_.reset();
        entries_.reset();
        QDBusConnection::disconnectFromPeer(connection_.name());
    }

    quint64 done() const { return done_; }
    bool connected() const { return connection_.isConnected(); }

private Q_SLOTS:
    void onMessage(const QDBusMessage& message) {
        if (message.member() == QLatin1String("Done")) {
            done_ = message.arguments().value(0).toULongLong();
        } else if (message.member() == QLatin1String("Properties")) {
            const PlayerReport report = MprisPlayers::reportFromProperties(message.arguments());
            if (report.outcome != PlayerReport::Outcome::ok && !report.metadata.isEmpty())
                std::abort();
        } else {
            names_ += MprisPlayers::namesFrom(message.arguments()).size();
        }
        if (badges_->entryCount() > LauncherBadges::maxEntries)
            std::abort();
    }

private:
    static constexpr const char* kMembers[] = {"Properties", "Names", "Done"};
    QDBusConnection connection_;
    std::unique_ptr<UnityLauncherEntries> entries_;
    std::unique_ptr<LauncherBadges> badges_;
    std::unique_ptr<MprisPlayers> players_;
    quint64 done_ = 0;
    qsizetype names_ = 0;
};

// A peer-to-peer connection: a server in this process, Qt on one end and GDBus, standing for
// the sender, on the other.
class Link {
public:
    Link() : server_(QStringLiteral("unix:tmpdir=") + QDir::tempPath()) {
        QObject::connect(&server_, &QDBusServer::newConnection, [this](const QDBusConnection& c) {
            readers_ = std::make_unique<Readers>(c);
        });
    }

    bool send(const std::uint8_t* data, std::size_t size) {
        GError* error = nullptr;
        GDBusMessage* message = g_dbus_message_new_from_blob(const_cast<guchar*>(data), size,
                                                             G_DBUS_CAPABILITY_FLAGS_NONE, &error);
        if (!message) {
            g_clear_error(&error);
            return true;
        }
        if (!ensureConnected()) {
            g_object_unref(message);
            std::abort();
        }
        g_dbus_connection_send_message(client_, message, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr,
                                       nullptr);
        g_object_unref(message);
        // A signal after it, on the same connection, marks the message handled once it arrives.
        ++sent_;
        GDBusMessage* done = g_dbus_message_new_signal("/", "org.ovelin.Fuzz", "Done");
        g_dbus_message_set_body(done, g_variant_new("(t)", guint64(sent_)));
        g_dbus_connection_send_message(client_, done, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr,
                                       nullptr);
        g_object_unref(done);
        const QDeadlineTimer deadline(10000);
        while (!(readers_ && readers_->done() >= sent_)) {
            if (deadline.hasExpired() || !readers_ || !readers_->connected() ||
                g_dbus_connection_is_closed(client_)) {
                // libdbus drops a connection that sent what it will not accept; start again.
                reset();
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

private:
    bool ensureConnected() {
        if (client_ && !g_dbus_connection_is_closed(client_) && readers_ && readers_->connected())
            return true;
        reset();
        const QByteArray address = server_.address().toUtf8();
        client_ = g_dbus_connection_new_for_address_sync(
            address.constData(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, nullptr,
            nullptr);
        if (!client_)
            return false;
        const QDeadlineTimer deadline(10000);
        while (!readers_ && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return readers_ != nullptr;
    }

    void reset() {
        if (client_) {
            g_dbus_connection_close_sync(client_, nullptr, nullptr);
            g_object_unref(client_);
            client_ = nullptr;
        }
        readers_.reset();
        sent_ = 0;
    }

    QDBusServer server_;
    GDBusConnection* client_ = nullptr;
    std::unique_ptr<Readers> readers_;
    quint64 sent_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_bus_messages";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Link link;
    link.send(data, size);
    return 0;
}

#include "fuzz_bus_messages.moc"
