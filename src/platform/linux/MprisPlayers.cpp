/*
 * Finds music players on a D-Bus connection through MPRIS, picks at most one bus name for each
 * known player, and reads its state or sends it commands without blocking. watch() subscribes to
 * bus signals and then lists the names already there; both routes feed addName(), which records a
 * candidate and has identify() question it unless its name already settles the matter.
 * choosePlayers() turns the candidates into current_, the names that read() and send() talk to,
 * and emits playerChanged() when a choice changes. GIO is included before the Qt headers because
 * it has fields named signals, a word Qt may define as a macro.
 */
#include <gio/gio.h>

#include "platform/linux/MprisPlayers.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QMetaObject>
#include <QStringList>

namespace ovelin {

namespace {

// The trailing dot matters: org.mpris.MediaPlayer2.spotify passes the prefix test, while a bare
// org.mpris.MediaPlayer2 does not.
const QString kPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");

// Slot of a player in the two-element arrays. Everything but spotify lands in slot 1, so another
// player would need a slot of its own here and larger arrays.
int index(MusicPlayer player) {
    return player == MusicPlayer::spotify ? 0 : 1;
}

// Takes the bus wrappers off a value: variants in variants, dictionaries and string lists.
// Shapes the music service has no use for become an invalid value.
QVariant plain(QVariant value, int depth = 0) {
    // At most four layers of variant are taken off, which bounds the work on odd input: a value
    // wrapped twice comes out after two passes, one wrapped five times is still a variant
    // afterwards and becomes invalid.
    for (int i = 0; i < 4 && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        return {};
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value;
    const QDBusArgument argument = value.value<QDBusArgument>();
    const QString signature = argument.currentSignature();
    // The cast unpacks one level only, so the values are unwrapped in turn. In a GetAll reply the
    // property map is depth 0, Metadata is depth 1 and a dictionary inside it is depth 2; one more
    // level down, at depth 3, the dictionary becomes an invalid value.
    if (signature == QLatin1String("a{sv}") && depth < 3) {
        QVariantMap map = qdbus_cast<QVariantMap>(argument);
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = plain(it.value(), depth + 1);
        return map;
    }
    if (signature == QLatin1String("as"))
        return qdbus_cast<QStringList>(argument);
    return {};
}

// Errors that mean the player is gone rather than broken.
bool isGone(const QString& error) {
    return error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

bool isAccessDenied(const QString& error) {
    return error == QLatin1String("org.freedesktop.DBus.Error.AccessDenied");
}

// The a{sv} of a GetAll reply; nothing for any other shape.
std::optional<QVariantMap> propertiesOf(const QList<QVariant>& arguments) {
    // GetAll returns exactly one argument, so any other count is treated as a malformed reply.
    if (arguments.size() != 1)
        return std::nullopt;
    const QVariant value = plain(arguments.first());
    if (value.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    return value.toMap();
}

PlayerReport reportFrom(const QDBusMessage& reply) {
    PlayerReport report;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (isAccessDenied(reply.errorName()))
            report.outcome = PlayerReport::Outcome::accessDenied;
        else if (isGone(reply.errorName()))
            report.outcome = PlayerReport::Outcome::notRunning;
        return report; // failed otherwise, timeouts included
    }
    if (reply.type() != QDBusMessage::ReplyMessage)
        return report;
    return MprisPlayers::reportFromProperties(reply.arguments());
}

} // namespace

PlayerReport MprisPlayers::reportFromProperties(const QList<QVariant>& arguments) {
    PlayerReport report;
    const std::optional<QVariantMap> properties = propertiesOf(arguments);
    if (!properties)
        return report;
    report.outcome = PlayerReport::Outcome::ok;
    const QVariant status = properties->value(QStringLiteral("PlaybackStatus"));
    // The report is already ok at this point: a property that is missing or has the wrong type
    // leaves its field at the default instead of failing the whole read.
    if (status.metaType() == QMetaType::fromType<QString>())
        report.playbackStatus = status.toString();
    const QVariant metadata = properties->value(QStringLiteral("Metadata"));
    if (metadata.metaType() == QMetaType::fromType<QVariantMap>())
        report.metadata = metadata.toMap();
    report.position = playerNumber(properties->value(QStringLiteral("Position")));
    return report;
}

QStringList MprisPlayers::namesFrom(const QList<QVariant>& arguments) {
    return arguments.size() == 1 ? plain(arguments.first()).toStringList() : QStringList();
}

namespace {

CommandOutcome commandOutcomeFrom(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ReplyMessage)
        return CommandOutcome::sent;
    // Any reply other than a normal return ends up here; timeouts and unknown errors match neither
    // test and count as failed.
    if (isAccessDenied(reply.errorName()))
        return CommandOutcome::accessDenied;
    if (isGone(reply.errorName()))
        return CommandOutcome::notRunning;
    return CommandOutcome::failed;
}

QString methodName(MusicCommand command) {
    switch (command) {
    case MusicCommand::previous:
        return QStringLiteral("Previous");
    case MusicCommand::playPause:
        return QStringLiteral("PlayPause");
    // Leaves the switch for the shared return below, so the function returns a name on every path
    // and, without a default label, the compiler can warn about a command that is not handled.
    case MusicCommand::next:
        break;
    }
    return QStringLiteral("Next");
}

// A property the player does not offer arrives as an invalid value, whose text is empty and
// matches nothing.
bool namesCider(const QVariant& value) {
    const QString text = value.toString();
    return text.contains(QLatin1String("cider"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("apple music"), Qt::CaseInsensitive);
}

} // namespace

MprisPlayers::MprisPlayers(QDBusConnection bus, Options options, QObject* parent)
    : MusicPlayers(parent), bus_(std::move(bus)), options_(std::move(options)) {
    watch();
}

void MprisPlayers::setWatching(bool on) {
    if (on)
        watch();
    else
        unwatch();
}

void MprisPlayers::unwatch() {
    if (!watching_)
        return;
    watching_ = false;
    // Replies still on their way carry the old number and are dropped, so they cannot refill
    // candidates_ after it is cleared. If watch() took number 5, this makes it 6 and the next
    // watch() 7; a late reply from the first watch still carries 5.
    ++generation_;
    // The arguments must be the same as in watch(), since the bus connection finds a subscription
    // by all of them; change both places together.
    bus_.disconnect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                    SLOT(onNameOwnerChanged(QString, QString, QString)));
    bus_.disconnect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                    QStringList{kPlayerInterface}, QString(), this,
                    SLOT(onPlayerSignal(QDBusMessage)));
    bus_.disconnect(QString(), kPath, kPlayerInterface, QStringLiteral("Seeked"), this,
                    SLOT(onPlayerSignal(QDBusMessage)));
    // With no candidates left, choosePlayers() empties both current names and reports each player
    // that had one as changed.
    candidates_.clear();
    choosePlayers();
}

void MprisPlayers::watch() {
    if (watching_ || !bus_.isConnected())
        return; // without a bus every read reports the players as not running
    watching_ = true;
    const int generation = ++generation_;

    // Subscribing comes before asking for the list, so a player that starts in between is
    // announced by signal rather than missed.
    bus_.connect(kBusService, kBusPath, kBusService, QStringLiteral("NameOwnerChanged"), this,
                 SLOT(onNameOwnerChanged(QString, QString, QString)));
    // Only the player interface's changes matter; the bus filters the rest out.
    bus_.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                 QStringList{kPlayerInterface}, QString(), this,
                 SLOT(onPlayerSignal(QDBusMessage)));
    bus_.connect(QString(), kPath, kPlayerInterface, QStringLiteral("Seeked"), this,
                 SLOT(onPlayerSignal(QDBusMessage)));

    // Players already on the bus: their names, then each name's owner.
    const QDBusMessage list =
        QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, "ListNames");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(list, options_.timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (generation != generation_ || reply.type() != QDBusMessage::ReplyMessage ||
            reply.arguments().isEmpty())
            return;
        for (const QString& name : namesFrom(reply.arguments())) {
            if (!name.startsWith(kPrefix))
                continue;
            QDBusMessage ask =
                QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, "GetNameOwner");
            ask << name;
            auto* owner =
                new QDBusPendingCallWatcher(bus_.asyncCall(ask, options_.timeoutMs), this);
            connect(
                owner, &QDBusPendingCallWatcher::finished, this, [this, owner, name, generation] {
                    owner->deleteLater();
                    const QDBusMessage answer = owner->reply();
                    // A name that changed hands meanwhile was already seen by NameOwnerChanged.
                    if (generation == generation_ && answer.type() == QDBusMessage::ReplyMessage &&
                        !answer.arguments().isEmpty() && !candidates_.contains(name))
                        addName(name, answer.arguments().first().toString());
                });
        }
    });
}

MprisPlayers::~MprisPlayers() = default;

QString MprisPlayers::busName(MusicPlayer player) const {
    return current_[index(player)];
}

// Queued, so a caller never gets its answer before read() or send() has returned. The call is
// bound to this object and is dropped if the object is destroyed first.
template <typename Done> void MprisPlayers::answerLater(Done done) {
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}

void MprisPlayers::read(MusicPlayer player, std::function<void(const PlayerReport&)> done) {
    const QString name = current_[index(player)];
    if (name.isEmpty()) {
        answerLater([done = std::move(done)] {
            PlayerReport report;
            report.outcome = PlayerReport::Outcome::notRunning;
            done(report);
        });
        return;
    }
    // One round trip for status, metadata and position.
    QDBusMessage call = QDBusMessage::createMethodCall(name, kPath, kProperties, "GetAll");
    call << kPlayerInterface;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, options_.timeoutMs), this);
    // A call that fails or times out also finishes the watcher, with an error message as its
    // reply, so done is answered then too. The watcher is a child of this object, so destroying
    // the object drops the answer.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(reportFrom(watcher->reply()));
    });
}

void MprisPlayers::send(MusicPlayer player, MusicCommand command,
                        std::function<void(CommandOutcome)> done) {
    const QString name = current_[index(player)];
    if (name.isEmpty()) {
        // Installed applications are searched only when there is no name to talk to, to tell a
        // player that is closed from one that is absent.
        const CommandOutcome outcome =
            isInstalled(player) ? CommandOutcome::notRunning : CommandOutcome::notInstalled;
        answerLater([outcome, done = std::move(done)] { done(outcome); });
        return;
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(name, kPath, kPlayerInterface, methodName(command));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, options_.timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(commandOutcomeFrom(watcher->reply()));
    });
}

void MprisPlayers::onNameOwnerChanged(const QString& name, const QString& oldOwner,
                                      const QString& newOwner) {
    Q_UNUSED(oldOwner);
    if (!name.startsWith(kPrefix))
        return;
    // An empty new owner means the name left the bus. A name that appears and one that passes
    // directly to another owner both take the other branch, where addName() replaces the record.
    if (newOwner.isEmpty()) {
        candidates_.remove(name);
        choosePlayers();
    } else {
        addName(name, newOwner);
    }
}

void MprisPlayers::onPlayerSignal(const QDBusMessage& message) {
    for (MusicPlayer player : allMusicPlayers) {
        const QString& name = current_[index(player)];
        // A signal's service is the sender's unique name, such as :1.42, not the well-known name
        // kept in current_, so it is compared with the recorded owner. Signals from players that
        // were not chosen are dropped here.
        if (!name.isEmpty() && candidates_.value(name).owner == message.service())
            Q_EMIT playerChanged(player);
    }
}

void MprisPlayers::addName(const QString& name, const QString& owner) {
    Candidate candidate;
    candidate.owner = owner;
    if (name == options_.spotifyBusName)
        candidate.identified = true;
    // Replaces the whole record, so nothing learned about a previous owner carries over to the new
    // one.
    candidates_.insert(name, candidate);
    // A player that restarted under the same name is read afresh.
    for (MusicPlayer player : allMusicPlayers) {
        if (current_[index(player)] == name)
            Q_EMIT playerChanged(player);
    }
    if (candidate.identified)
        choosePlayers();
    else
        identify(name);
}

void MprisPlayers::identify(const QString& name) {
    QDBusMessage call = QDBusMessage::createMethodCall(name, kPath, kProperties, "GetAll");
    call << kRootInterface;
    // The owner is remembered with the question to recognise a late reply. If :1.20 is asked and
    // the player restarts as :1.31, the first reply no longer matches the record and is ignored,
    // while addName() has already asked the new owner.
    const QString owner = candidates_.value(name).owner;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, options_.timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, name, owner] {
        watcher->deleteLater();
        auto it = candidates_.find(name);
        if (it == candidates_.end() || it->owner != owner)
            return; // gone or replaced meanwhile; the newer owner is asked separately
        it->identified = true;
        // A player that does not answer is taken for some other player.
        const QDBusMessage reply = watcher->reply();
        const std::optional<QVariantMap> properties = reply.type() == QDBusMessage::ReplyMessage
                                                          ? propertiesOf(reply.arguments())
                                                          : std::nullopt;
        if (properties) {
            // Either property is enough, since one of them may be missing or worded differently.
            it->isCider = namesCider(properties->value(QStringLiteral("Identity"))) ||
                          namesCider(properties->value(QStringLiteral("DesktopEntry")));
        }
        choosePlayers();
    });
}

void MprisPlayers::choosePlayers() {
    // Built afresh from candidates_ each time; a slot left empty means that player is not running.
    std::array<QString, 2> chosen;
    if (candidates_.contains(options_.spotifyBusName))
        chosen[index(MusicPlayer::spotify)] = options_.spotifyBusName;
    for (auto it = candidates_.cbegin(); it != candidates_.cend(); ++it) {
        // The configured Spotify name is passed over so that one bus name cannot serve both
        // players. If several candidates match, the first in the order of candidates_ is taken.
        if (it->isCider && it.key() != options_.spotifyBusName) {
            chosen[index(MusicPlayer::appleMusic)] = it.key();
            break;
        }
    }
    for (MusicPlayer player : allMusicPlayers) {
        QString& current = current_[index(player)];
        if (current != chosen[index(player)]) {
            // Stored before the signal goes out, so a listener that calls read() straight away
            // reaches the new player. An unchanged name emits nothing.
            current = chosen[index(player)];
            Q_EMIT playerChanged(player);
        }
    }
}

bool MprisPlayers::isInstalled(MusicPlayer player) const {
    // Desktop file ids differ between packagings (spotify.desktop, com.spotify.Client.desktop,
    // cider.desktop, sh.cider.Cider.desktop, ...); the player's name in the id is enough.
    const QString key =
        player == MusicPlayer::spotify ? QStringLiteral("spotify") : QStringLiteral("cider");
    bool found = false;
    // The caller owns both the list and a reference to each entry. The loop walks with its own
    // pointer and may stop early, so all still points to the head when everything is freed.
    GList* all = g_app_info_get_all();
    for (GList* item = all; item && !found; item = item->next) {
        const char* id = g_app_info_get_id(G_APP_INFO(item->data));
        // An application entry can have no id, and such an entry never counts as a match.
        found = id && QString::fromUtf8(id).contains(key, Qt::CaseInsensitive);
    }
    g_list_free_full(all, g_object_unref);
    return found;
}

} // namespace ovelin
