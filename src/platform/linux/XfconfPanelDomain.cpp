/*
 * Reads and changes Xfce panel settings through blocking D-Bus calls to xfconfd. The helpers
 * unpack replies, and canonical() is the gate for values on both the reading and the writing path.
 * write() validates the values, checks each key for locks, then sets values and finally applies
 * resets, returning a message at the first failure. panels() works apart from any one instance and
 * combines each panel's position and mode into a screen edge.
 */
#include "platform/linux/XfconfPanelDomain.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QRegularExpression>

namespace ovelin {

namespace {

// xfconfd answers at once; a longer wait means it hangs, and the command fails.
constexpr int timeoutMs = 2000;
const QString channel = QStringLiteral("xfce4-panel");
const QString behaviourKey = QStringLiteral("autohide-behavior");

// Blocks the calling thread for up to timeoutMs. A timeout or refusal comes back as a message that
// is not a ReplyMessage, which callers must test for.
QDBusMessage call(const QDBusConnection& bus, const QString& method, const QVariantList& args) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        XfconfPanelDomain::serviceName(), QStringLiteral("/org/xfce/Xfconf"),
        QStringLiteral("org.xfce.Xfconf"), method);
    message.setArguments(args);
    return bus.call(message, QDBus::Block, timeoutMs);
}

// The property's value; nothing when it does not exist or xfconfd does not answer.
std::optional<QVariant> readProperty(const QDBusConnection& bus, const QString& name) {
    const QDBusMessage reply = call(bus, QStringLiteral("GetProperty"), {channel, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // The reply wraps the value in a D-Bus variant, so it is unwrapped once here.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// An xfconf array arrives as a D-Bus array of variants.
QList<int> intArray(const QVariant& value) {
    QList<int> result;
    // Anything that is not a D-Bus array gives an empty list, the same as an array without
    // elements.
    if (!value.canConvert<QDBusArgument>())
        return result;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() != QDBusArgument::ArrayType)
        return result;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant item;
        argument >> item;
        bool ok = false;
        // Elements that do not convert to a number are skipped, and the rest keep their order.
        const int id = item.variant().toInt(&ok);
        if (ok)
            result << id;
    }
    argument.endArray();
    return result;
}

// Surrounding spaces are accepted: " 2 " gives 2, while "3", "-1" and "" give nothing.
std::optional<uint> behaviour(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    if (!ok || value > 2)
        return std::nullopt;
    return value;
}

} // namespace

XfconfPanelDomain::XfconfPanelDomain(QDBusConnection bus, int panelId)
    : BusPanelDomain(std::move(bus), panelId, pathPrefix(), behaviourKey) {}

// Gives an empty string for a floating panel or an unknown position. Only the corners depend on
// the mode: position 2 is "top" in mode 0 but "right" in modes 1 and 2.
QString XfconfPanelDomain::edgeOf(int snapPosition, int mode) {
    // xfce4-panel's snap positions: 0 floating; 1-4 right (E, NE, E centre, SE); 5-8 left
    // (W, NW, W centre, SW); 9 top centre, 10 bottom centre, 11 top, 12 bottom.
    const bool horizontal = mode == 0;
    switch (snapPosition) {
    case 1:
    case 3:
        return QStringLiteral("right");
    case 5:
    case 7:
        return QStringLiteral("left");
    case 9:
    case 11:
        return QStringLiteral("top");
    case 10:
    case 12:
        return QStringLiteral("bottom");
    case 2:
        return horizontal ? QStringLiteral("top") : QStringLiteral("right");
    case 4:
        return horizontal ? QStringLiteral("bottom") : QStringLiteral("right");
    case 6:
        return horizontal ? QStringLiteral("top") : QStringLiteral("left");
    case 8:
        return horizontal ? QStringLiteral("bottom") : QStringLiteral("left");
    default:
        return {};
    }
}

std::optional<QList<XfconfPanelDomain::Panel>>
XfconfPanelDomain::panels(const QDBusConnection& bus) {
    const std::optional<QVariant> list = readProperty(bus, QStringLiteral("/panels"));
    if (!list)
        return std::nullopt;
    // Finds the p field wherever it stands between semicolons: "p=10;x=0;y=0" captures 10, and a
    // longer field name that merely ends in p does not match.
    static const QRegularExpression snap(QStringLiteral("(?:^|;)p=(\\d+)(?:;|$)"));
    QList<Panel> result;
    for (int id : intArray(*list)) {
        const QString base = QStringLiteral("/panels/panel-%1/").arg(id);
        // A missing or unreadable position becomes an empty string, so the panel is still listed,
        // but without an edge.
        const QString position =
            readProperty(bus, base + QStringLiteral("position")).value_or(QVariant()).toString();
        // Without a mode property the panel counts as horizontal.
        const int mode = readProperty(bus, base + QStringLiteral("mode")).value_or(0).toInt();
        const QRegularExpressionMatch match = snap.match(position);
        result.append({id, match.hasMatch() ? edgeOf(match.captured(1).toInt(), mode) : QString()});
    }
    return result;
}

QString XfconfPanelDomain::property(const QString& key) const {
    return QStringLiteral("/panels/panel-%1/%2").arg(panelId_).arg(key);
}

// Nothing covers several cases alike: an unknown key, an unset property, no answer, or a stored
// value outside 0 to 2.
std::optional<QString> XfconfPanelDomain::userValue(const QString& key) const {
    if (!hasKey(key))
        return std::nullopt;
    const std::optional<QVariant> value = readProperty(bus_, property(key));
    if (!value)
        return std::nullopt;
    return canonical(key, value->toString());
}

// Reduces equal spellings to one text, so " 02 " and "2" both give "2" and can be compared as
// strings.
std::optional<QString> XfconfPanelDomain::canonical(const QString& key, const QString& text) const {
    if (!hasKey(key))
        return std::nullopt;
    const std::optional<uint> value = behaviour(text);
    if (!value)
        return std::nullopt;
    return QString::number(*value);
}

std::optional<QString> XfconfPanelDomain::write(const std::map<QString, QString>& values,
                                                const QStringList& resets) {
    // One key: checking it first is all that all-or-nothing needs.
    for (const auto& [key, text] : values) {
        // This also guarantees that behaviour(text) holds a value when it is dereferenced in the
        // set loop below.
        if (!canonical(key, text))
            return QCoreApplication::translate(
                       "DesktopSettings", "\"%1\" is not a valid value for the setting \"%2\".")
                .arg(text, key);
    }
    // Resets and writes both change a property, so both go through the lock check before the first
    // change is sent.
    QStringList keys = resets;
    for (const auto& entry : values)
        keys << entry.first;
    for (const QString& key : std::as_const(keys)) {
        const QDBusMessage locked =
            call(bus_, QStringLiteral("IsPropertyLocked"), {channel, property(key)});
        // An error or missing reply counts as locked, so no change is attempted when the lock
        // state is unknown.
        if (!hasKey(key) || locked.type() != QDBusMessage::ReplyMessage ||
            locked.arguments().value(0).toBool())
            return QCoreApplication::translate(
                       "DesktopSettings", "The desktop does not allow changing the setting \"%1\".")
                .arg(key);
    }
    // Turns a reply into the return value of write(): nothing for a normal reply, else a message
    // with the service's error text.
    auto failed = [](const QDBusMessage& reply) -> std::optional<QString> {
        if (reply.type() == QDBusMessage::ReplyMessage)
            return std::nullopt;
        return QCoreApplication::translate("DesktopSettings",
                                           "The Xfce settings service refused the change: %1")
            .arg(reply.errorMessage());
    };
    // With nothing to change, xfconfd must still answer: a command it never heard must not pass
    // for one done.
    if (keys.isEmpty()) {
        if (auto error = failed(call(bus_, QStringLiteral("ListChannels"), {})))
            return error;
    }
    for (const auto& [key, text] : values) {
        // The value stays an unsigned integer so that it travels with that D-Bus type; the
        // QDBusVariant around it fills the method's variant argument.
        const QVariant value = QVariant::fromValue(*behaviour(text));
        if (auto error =
                failed(call(bus_, QStringLiteral("SetProperty"),
                            {channel, property(key), QVariant::fromValue(QDBusVariant(value))})))
            return error;
    }
    // Resets run after the writes, so a key present in both ends up reset.
    for (const QString& key : resets) {
        // xfconfd refuses to reset a property that does not exist: it is at its default.
        const QDBusMessage exists =
            call(bus_, QStringLiteral("PropertyExists"), {channel, property(key)});
        if (auto error = failed(exists))
            return error;
        if (!exists.arguments().value(0).toBool())
            continue;
        // The last argument turns off recursion: only this property is reset, not those below it.
        if (auto error = failed(
                call(bus_, QStringLiteral("ResetProperty"), {channel, property(key), false})))
            return error;
    }
    return std::nullopt;
}

} // namespace ovelin
