#include "model/PreferencesJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace ovelin::PreferencesJson {

namespace {

// Decoding helpers: each returns nothing on a missing key or a wrong type.
// "Optional" readers treat a missing key and JSON null alike as absent, and report a wrong
// type through `ok`.

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

// Whether arrays and objects nest deeper than the limit (brackets inside strings do not count).
bool nestingExceeds(const QByteArray& json, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool isPresent(const QJsonObject& o, const char* key) {
    auto it = o.constFind(QLatin1String(key));
    return it != o.constEnd() && !it->isNull();
}

std::optional<bool> requiredBool(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<QString> requiredString(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<double> requiredNumber(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

// A JSON number that is a whole value within the signed 64-bit range.
std::optional<std::int64_t> requiredInteger(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2233720368547758e18 ||
        d >= 9.2233720368547758e18)
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

std::optional<QStringList> requiredStringArray(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    const QJsonArray array = v.toArray();
    out.reserve(array.size());
    for (const QJsonValue& item : array) {
        if (!item.isString())
            return std::nullopt;
        out.append(item.toString());
    }
    return out;
}

std::optional<PomodoroSettings> decodeSettings(const QJsonObject& o) {
    const auto focus = requiredInteger(o, "focusMinutes");
    const auto rest = requiredInteger(o, "breakMinutes");
    const auto alertRaw = requiredString(o, "alert");
    if (!focus || !rest || !alertRaw)
        return std::nullopt;
    const auto alert = parsePomodoroAlert(*alertRaw);
    if (!alert)
        return std::nullopt;
    return PomodoroSettings{*focus, *rest, *alert};
}

std::optional<PomodoroSession> decodeSession(const QJsonObject& o) {
    const auto phaseRaw = requiredString(o, "phase");
    const auto duration = requiredNumber(o, "duration");
    if (!phaseRaw || !duration)
        return std::nullopt;
    const auto phase = parsePomodoroPhase(*phaseRaw);
    if (!phase)
        return std::nullopt;
    PomodoroSession s;
    s.phase = *phase;
    s.duration = *duration;
    if (isPresent(o, "pausedRemaining")) {
        const auto paused = requiredNumber(o, "pausedRemaining");
        if (!paused)
            return std::nullopt;
        s.pausedRemaining = *paused;
    }
    if (isPresent(o, "deadline")) {
        const auto deadline = requiredNumber(o, "deadline");
        if (!deadline)
            return std::nullopt;
        s.deadline = fromReferenceSeconds(*deadline);
    }
    return s;
}

bool finite(double d) {
    return std::isfinite(d);
}

} // namespace

std::optional<DockDisplayPreferences> decodeDisplay(const QJsonObject& o) {
    const auto positionRaw = requiredString(o, "position");
    const auto widgetsRaw = requiredStringArray(o, "widgets");
    const auto appPaths = requiredStringArray(o, "appPaths");
    const auto tint = requiredString(o, "tintHex");
    const auto background = requiredString(o, "backgroundHex");
    const auto opacity = requiredNumber(o, "backgroundOpacity");
    const auto iconSize = requiredNumber(o, "iconSize");
    const auto barSize = requiredNumber(o, "barSize");
    if (!positionRaw || !widgetsRaw || !appPaths || !tint || !background || !opacity || !iconSize ||
        !barSize)
        return std::nullopt;

    DockDisplayPreferences d;
    const auto position = parseDockPosition(*positionRaw);
    if (!position)
        return std::nullopt;
    d.position = *position;
    d.widgets.clear();
    for (const QString& raw : *widgetsRaw) {
        const auto w = parseDockWidget(raw);
        if (!w)
            return std::nullopt;
        d.widgets.append(*w);
    }
    d.appPaths = *appPaths;
    if (isPresent(o, "theme")) {
        const auto themeRaw = requiredString(o, "theme");
        if (!themeRaw)
            return std::nullopt;
        const auto theme = parseDockTheme(*themeRaw);
        if (!theme)
            return std::nullopt;
        d.theme = *theme;
    }
    d.tintHex = *tint;
    d.backgroundHex = *background;
    d.backgroundOpacity = *opacity;
    d.iconSize = *iconSize;
    d.barSize = *barSize;
    return d;
}

std::optional<QJsonObject> encodeDisplay(const DockDisplayPreferences& d) {
    if (!finite(d.backgroundOpacity) || !finite(d.iconSize) || !finite(d.barSize))
        return std::nullopt;
    QJsonObject o;
    o.insert(QStringLiteral("position"), toString(d.position));
    QJsonArray widgets;
    for (DockWidget w : d.widgets)
        widgets.append(toString(w));
    o.insert(QStringLiteral("widgets"), widgets);
    o.insert(QStringLiteral("appPaths"), QJsonArray::fromStringList(d.appPaths));
    if (d.theme)
        o.insert(QStringLiteral("theme"), toString(*d.theme));
    o.insert(QStringLiteral("tintHex"), d.tintHex);
    o.insert(QStringLiteral("backgroundHex"), d.backgroundHex);
    o.insert(QStringLiteral("backgroundOpacity"), d.backgroundOpacity);
    o.insert(QStringLiteral("iconSize"), d.iconSize);
    o.insert(QStringLiteral("barSize"), d.barSize);
    return o;
}

std::optional<DockPreferences> decode(const QByteArray& json) {
    if (json.size() > maxDocumentBytes || !isValidUtf8(json) || nestingExceeds(json, maxNesting))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();

    const auto setupComplete = requiredBool(o, "setupComplete");
    const auto autoHide = requiredBool(o, "autoHide");
    const auto launchAtLogin = requiredBool(o, "launchAtLogin");
    const auto city = requiredString(o, "manualWeatherCity");
    const QJsonValue displaysValue = o.value(QLatin1String("displays"));
    if (!setupComplete || !autoHide || !launchAtLogin || !city || !displaysValue.isObject())
        return std::nullopt;

    DockPreferences p;
    p.setupComplete = *setupComplete;
    p.autoHide = *autoHide;
    p.launchAtLogin = *launchAtLogin;
    p.manualWeatherCity = *city;

    const QJsonObject displays = displaysValue.toObject();
    for (auto it = displays.constBegin(); it != displays.constEnd(); ++it) {
        if (!it->isObject())
            return std::nullopt;
        const auto display = decodeDisplay(it->toObject());
        if (!display)
            return std::nullopt;
        p.displays.insert(it.key(), *display);
    }

    if (isPresent(o, "activeTimerEndsAt")) {
        const auto v = requiredNumber(o, "activeTimerEndsAt");
        if (!v)
            return std::nullopt;
        p.activeTimerEndsAt = fromReferenceSeconds(*v);
    }
    if (isPresent(o, "activeTimerDuration")) {
        const auto v = requiredNumber(o, "activeTimerDuration");
        if (!v)
            return std::nullopt;
        p.activeTimerDuration = *v;
    }
    if (isPresent(o, "timerIsRunning")) {
        const auto v = requiredBool(o, "timerIsRunning");
        if (!v)
            return std::nullopt;
        p.timerIsRunning = *v;
    }
    if (isPresent(o, "pomodoroSettings")) {
        const QJsonValue v = o.value(QLatin1String("pomodoroSettings"));
        if (!v.isObject())
            return std::nullopt;
        p.pomodoroSettings = decodeSettings(v.toObject());
        if (!p.pomodoroSettings)
            return std::nullopt;
    }
    if (isPresent(o, "pomodoroSession")) {
        const QJsonValue v = o.value(QLatin1String("pomodoroSession"));
        if (!v.isObject())
            return std::nullopt;
        p.pomodoroSession = decodeSession(v.toObject());
        if (!p.pomodoroSession)
            return std::nullopt;
    }
    return p;
}

std::optional<QByteArray> encode(const DockPreferences& p) {
    QJsonObject o;
    o.insert(QStringLiteral("setupComplete"), p.setupComplete);
    o.insert(QStringLiteral("autoHide"), p.autoHide);
    o.insert(QStringLiteral("launchAtLogin"), p.launchAtLogin);
    o.insert(QStringLiteral("manualWeatherCity"), p.manualWeatherCity);
    QJsonObject displays;
    for (auto it = p.displays.constBegin(); it != p.displays.constEnd(); ++it) {
        const auto display = encodeDisplay(it.value());
        if (!display)
            return std::nullopt;
        displays.insert(it.key(), *display);
    }
    o.insert(QStringLiteral("displays"), displays);

    auto insertNumber = [&o](const char* key, double value) {
        if (!finite(value))
            return false;
        o.insert(QLatin1String(key), value);
        return true;
    };
    if (p.activeTimerEndsAt &&
        !insertNumber("activeTimerEndsAt", toReferenceSeconds(*p.activeTimerEndsAt)))
        return std::nullopt;
    if (p.activeTimerDuration && !insertNumber("activeTimerDuration", *p.activeTimerDuration))
        return std::nullopt;
    if (p.timerIsRunning)
        o.insert(QStringLiteral("timerIsRunning"), *p.timerIsRunning);
    if (p.pomodoroSettings) {
        QJsonObject s;
        s.insert(QStringLiteral("focusMinutes"),
                 static_cast<qint64>(p.pomodoroSettings->focusMinutes));
        s.insert(QStringLiteral("breakMinutes"),
                 static_cast<qint64>(p.pomodoroSettings->breakMinutes));
        s.insert(QStringLiteral("alert"), toString(p.pomodoroSettings->alert));
        o.insert(QStringLiteral("pomodoroSettings"), s);
    }
    if (const auto& session = p.pomodoroSession) {
        QJsonObject s;
        s.insert(QStringLiteral("phase"), toString(session->phase));
        if (!finite(session->duration))
            return std::nullopt;
        s.insert(QStringLiteral("duration"), session->duration);
        if (session->pausedRemaining) {
            if (!finite(*session->pausedRemaining))
                return std::nullopt;
            s.insert(QStringLiteral("pausedRemaining"), *session->pausedRemaining);
        }
        if (session->deadline) {
            const double d = toReferenceSeconds(*session->deadline);
            if (!finite(d))
                return std::nullopt;
            s.insert(QStringLiteral("deadline"), d);
        }
        o.insert(QStringLiteral("pomodoroSession"), s);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace ovelin::PreferencesJson
