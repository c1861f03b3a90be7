#include "platform/linux/PlasmaPanelDomain.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>

namespace ovelin {

namespace {

// plasmashell answers at once; a longer wait means it hangs, and the command fails.
constexpr int timeoutMs = 2000;
const QString hidingKey = QStringLiteral("hiding");
// What a reading script throws before its answer, telling it from a real error.
const QString answerMark = QStringLiteral("ovelin-answer:");

const QStringList hidingModes = {
    QStringLiteral("none"),         QStringLiteral("autohide"),
    QStringLiteral("windowscover"), QStringLiteral("windowsbelow"),
    QStringLiteral("dodgewindows"), QStringLiteral("windowsgobelow"),
};

QDBusMessage evaluate(const QDBusConnection& bus, const QString& script) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        PlasmaPanelDomain::serviceName(), QStringLiteral("/PlasmaShell"),
        QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << script;
    return bus.call(call, QDBus::Block, timeoutMs);
}

// Runs a script whose last act throws `answerMark + text`; the text, or nothing.
std::optional<QString> ask(const QDBusConnection& bus, const QString& script) {
    const QDBusMessage reply = evaluate(bus, script);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return std::nullopt;
    const QString message = reply.errorMessage();
    if (!message.startsWith(answerMark))
        return std::nullopt;
    return message.mid(answerMark.size());
}

} // namespace

PlasmaPanelDomain::PlasmaPanelDomain(QDBusConnection bus, int panelId)
    : BusPanelDomain(std::move(bus), panelId, pathPrefix(), hidingKey) {}

std::optional<QList<PlasmaPanelDomain::Panel>>
PlasmaPanelDomain::panels(const QDBusConnection& bus) {
    const std::optional<QString> answer =
        ask(bus, QStringLiteral("throw \"%1\" + JSON.stringify(panels().map(function (p) { "
                                "return [p.id, p.location]; }));")
                     .arg(answerMark));
    if (!answer)
        return std::nullopt;
    const QJsonDocument json = QJsonDocument::fromJson(answer->toUtf8());
    if (!json.isArray())
        return std::nullopt;
    QList<Panel> result;
    for (const QJsonValue& entry : json.array()) {
        const QJsonArray pair = entry.toArray();
        if (pair.size() == 2 && pair[0].isDouble())
            result.append({pair[0].toInt(), pair[1].toString()});
    }
    return result;
}

std::optional<QString> PlasmaPanelDomain::userValue(const QString& key) const {
    if (!hasKey(key))
        return std::nullopt;
    const std::optional<QString> answer =
        ask(bus_, QStringLiteral("var p = panelById(%1); throw \"%2\" + (p ? p.hiding : \"\");")
                      .arg(panelId_)
                      .arg(answerMark));
    if (!answer)
        return std::nullopt;
    return canonical(key, *answer);
}

std::optional<QString> PlasmaPanelDomain::canonical(const QString& key, const QString& text) const {
    const QString mode = text.trimmed();
    if (!hasKey(key) || !hidingModes.contains(mode))
        return std::nullopt;
    return mode;
}

std::optional<QString> PlasmaPanelDomain::write(const std::map<QString, QString>& values,
                                                const QStringList& resets) {
    // A reset panel shows always, Plasma's default.
    std::optional<QString> mode;
    for (const auto& [key, text] : values) {
        mode = canonical(key, text);
        if (!mode)
            return QCoreApplication::translate(
                       "DesktopSettings", "\"%1\" is not a valid value for the setting \"%2\".")
                .arg(text, key);
    }
    for (const QString& key : resets) {
        if (!hasKey(key))
            return QCoreApplication::translate(
                       "DesktopSettings", "The desktop does not allow changing the setting \"%1\".")
                .arg(key);
        mode = QStringLiteral("none");
    }
    // With nothing to change the script still runs: a locked shell or a panel that is gone
    // fails the command rather than passing for a change made. The mode comes from the fixed
    // list above, so it is safe inside the script.
    const QString change = mode ? QStringLiteral("p.hiding = \"%1\";").arg(*mode) : QString();
    const QDBusMessage reply = evaluate(
        bus_, QStringLiteral("var p = panelById(%1); if (!p) throw \"panel %1 is gone\"; %2")
                  .arg(panelId_)
                  .arg(change));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return QCoreApplication::translate("DesktopSettings", "Plasma refused the change: %1")
            .arg(reply.errorMessage());
    return std::nullopt;
}

} // namespace ovelin
