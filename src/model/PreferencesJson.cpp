/*
 * Turns the settings document into DockPreferences and back as JSON. Reading stops with an error,
 * and for a syntax error its place, when the text is too large, nests too deep or is not a
 * settings object. Past that point a bad value never fails the read: it falls back or is left out,
 * while a Reader gathers notes and whether a later save would lose something. Unknown keys travel
 * through unknownKeys in both directions and go into the output first, so known fields overwrite
 * them. Writing is strict instead: one number that is not finite, or too large a result, yields no
 * bytes.
 */
#include "model/PreferencesJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace ovelin::PreferencesJson {

namespace {

// In the file this key sits inside a display's record, in memory its value sits in
// DockPreferences::displaysSeen. That is why read() and encode() handle it and the per-display
// functions do not.
constexpr QLatin1String kLastSeen("lastSeen");

// The keys this version reads; any other is kept as it is.
constexpr const char* kDocumentKeys[] = {
    "setupComplete",    "autoHide",          "launchAtLogin",       "manualWeatherCity",
    "displays",         "activeTimerEndsAt", "activeTimerDuration", "timerIsRunning",
    "pomodoroSettings", "pomodoroSession",   "applicationNames",    "hideForWindows",
    "focusShortcut"};
// The same table for one display's record. "lastSeen" has to be listed although Reader::display()
// does not read it; otherwise it would be collected into the record's unknownKeys. A new display
// field needs its key here for the same reason.
constexpr const char* kDisplayKeys[] = {
    "position", "widgets",       "appPaths",          "theme",
    "tintHex",  "backgroundHex", "backgroundOpacity", "iconSize",
    "barSize",  "lastSeen",      "onlyThisWorkspace", "onlyThisDisplay"};

// Collects what a save has to carry through untouched, values copied whole. Keys must match
// exactly, case included: with "autoHide" in the table, {"autoHide": true, "extra": 5} leaves
// {"extra": 5}. Taking the table by reference lets the compiler deduce N, so a table can grow
// without a count to maintain.
template <std::size_t N>
QJsonObject unknownKeys(const QJsonObject& o, const char* const (&known)[N]) {
    QJsonObject unknown;
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        if (std::none_of(std::begin(known), std::end(known),
                         [&](const char* key) { return it.key() == QLatin1String(key); }))
            unknown.insert(it.key(), it.value());
    }
    return unknown;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

// Whether arrays and objects nest deeper than the limit (brackets inside strings do not count).
bool nestingExceeds(const QByteArray& json, int limit) {
    // Works on raw bytes, before anything has shown that they are JSON. With a limit of 2, [[1]]
    // reaches depth 2 and passes, while [[[ returns true at the third bracket without looking at
    // the rest.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        // A backslash takes the meaning from the byte after it, so in "a\"[" the inner quote does
        // not end the string and the bracket is not counted. Comparing single bytes is enough,
        // since UTF-8 uses no ASCII byte inside a longer character.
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
            // A stray closing bracket can take the depth below zero; such text is not JSON, and
            // the parser refuses it afterwards.
            --depth;
        }
    }
    return false;
}

// Qt reports the byte after the one where parsing stopped. A stray comma is reported at the
// bracket after it; the comma is what a user has to remove, so that is the place given.
qsizetype errorByte(const QByteArray& json, const QJsonParseError& error) {
    // The inner max keeps the upper bound at 0 for empty input, where size() - 1 would be -1 and
    // std::clamp would get its bounds the wrong way round.
    qsizetype at =
        std::clamp<qsizetype>(error.offset - 1, 0, std::max<qsizetype>(json.size() - 1, 0));
    // For {"a":1,} with a reported offset of 8, `at` is 7, the closing brace. Stepping back over
    // white space from byte 6 finds the comma there, so 6 is returned and shown as column 7.
    if (error.error == QJsonParseError::MissingObject) {
        qsizetype back = at - 1;
        while (back >= 0 && QChar::isSpace(uchar(json[back])))
            --back;
        if (back >= 0 && json[back] == ',')
            at = back;
    }
    return at;
}

// 1-based line and column (in characters) of a byte.
std::pair<int, int> lineAndColumn(const QByteArray& json, qsizetype at) {
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < at && i < json.size(); ++i) {
        const auto c = uchar(json[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) { // continuation bytes belong to the character before
            ++column;
        }
    }
    return {line, column};
}

// A short quotation of a stored value for messages.
QString describe(const QJsonValue& v) {
    // Keeps messages short whatever the file holds: a string of 45 UTF-16 units is cut to 40 plus
    // an ellipsis, and lists and objects are named without their contents. Null and a missing key
    // both end in the default case.
    switch (v.type()) {
    case QJsonValue::String: {
        const QString s = v.toString();
        return QLatin1Char('"') + (s.size() > 40 ? s.left(40) + QChar(0x2026) : s) +
               QLatin1Char('"');
    }
    case QJsonValue::Double:
        return QString::number(v.toDouble());
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QStringLiteral("a list");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("nothing");
    }
}

// Reads values with a fallback, noting each one it could not use. `where` names the record
// ("" for the top level) so a message says which display a value belongs to.
class Reader {
public:
    // In the order the values were read, ready to show; read() hands them to the caller.
    QStringList problems;
    // Once true it stays true: at least one value in the file has no place in the preferences read
    // from it, so saving them would drop or replace it.
    bool losesValues = false;

    // Pass false for `loses` when the file would lose nothing by being saved again, as with a
    // missing key or a widget name that is kept aside.
    void note(const QString& where, const QString& text, bool loses = true) {
        problems << (where.isEmpty() ? text : where + QStringLiteral(": ") + text);
        losesValues = losesValues || loses;
    }

    // Whether the key holds a value; null reads as absent.
    static bool present(const QJsonObject& o, const char* key) {
        const auto it = o.constFind(QLatin1String(key));
        return it != o.constEnd() && !it->isNull();
    }

    // Only words the note; the caller applies the fallback itself, and `used` must describe that
    // same fallback. An iconSize of "big" gives: iconSize "big" is not valid; 48 is used. A
    // missing or null value is noted too, but counts as no loss.
    void bad(const QString& where, const char* key, const QJsonValue& v, const QString& used) {
        if (v.isUndefined() || v.isNull())
            note(where, QStringLiteral("%1 is missing; %2 is used").arg(QLatin1String(key), used),
                 false);
        else
            note(where, QStringLiteral("%1 %2 is not valid; %3 is used")
                            .arg(QLatin1String(key), describe(v), used));
    }

    // Accepts true and false alone; 1 or "true" falls back with a note. An absent key is noted as
    // well, so callers for which absence is normal test present() first.
    bool boolean(const QJsonObject& o, const char* key, bool fallback, const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isBool())
            return v.toBool();
        bad(where, key, v, fallback ? QStringLiteral("true") : QStringLiteral("false"));
        return fallback;
    }

    QString string(const QJsonObject& o, const char* key, const QString& fallback,
                   const QString& where) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isString())
            return v.toString();
        bad(where, key, v, QLatin1Char('"') + fallback + QLatin1Char('"'));
        return fallback;
    }

    // A finite number.
    std::optional<double> number(const QJsonObject& o, const char* key) {
        // Stays silent on failure, because the callers differ in what they do next: some use a
        // fallback, others leave the value out, and each words its own note.
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return std::nullopt;
        return v.toDouble();
    }

    double number(const QJsonObject& o, const char* key, double fallback, const QString& where) {
        if (const auto n = number(o, key))
            return *n;
        bad(where, key, o.value(QLatin1String(key)), QString::number(fallback));
        return fallback;
    }

    // A whole number within the signed 64-bit range.
    std::int64_t integer(const QJsonObject& o, const char* key, std::int64_t fallback,
                         const QString& where) {
        const auto d = number(o, key);
        // The bounds are -2^63 and 2^63. The upper one is excluded because the largest 64-bit
        // value is 2^63 - 1, and converting a double outside the range is undefined behaviour.
        // 25.0 gives 25; 25.5 fails the trunc test and falls back.
        if (d && std::trunc(*d) == *d && *d >= -9.2233720368547758e18 && *d < 9.2233720368547758e18)
            return static_cast<std::int64_t>(*d);
        bad(where, key, o.value(QLatin1String(key)), QString::number(fallback));
        return fallback;
    }

    // Optional keys: absent when missing, null or bad (a bad one is noted).
    std::optional<double> optionalNumber(const QJsonObject& o, const char* key,
                                         const QString& where) {
        if (!present(o, key))
            return std::nullopt;
        const auto n = number(o, key);
        if (!n)
            note(where, QStringLiteral("%1 %2 is not valid; it is left out")
                            .arg(QLatin1String(key), describe(o.value(QLatin1String(key)))));
        return n;
    }

    // A list of strings; entries that are not strings are skipped.
    QStringList strings(const QJsonObject& o, const char* key, const QString& where, bool* isList) {
        // `isList` lets the caller tell a stored empty list, which is a valid choice, from a
        // missing key or a wrong type. Nothing is noted for those two here, since only the caller
        // knows what it will use instead.
        const QJsonValue v = o.value(QLatin1String(key));
        *isList = v.isArray();
        QStringList out;
        if (!v.isArray())
            return out;
        const QJsonArray array = v.toArray();
        out.reserve(array.size());
        for (const QJsonValue& item : array) {
            if (item.isString())
                out.append(item.toString());
            else
                note(where, QStringLiteral("%1 entry %2 is not valid; it is skipped")
                                .arg(QLatin1String(key), describe(item)));
        }
        return out;
    }

    // Starts from the struct's defaults and replaces each field that can be read, so one bad value
    // does not cost the others. `where` serves only the notes.
    DockDisplayPreferences display(const QJsonObject& o, const QString& where) {
        DockDisplayPreferences d;
        d.unknownKeys = unknownKeys(o, kDisplayKeys);

        const QJsonValue position = o.value(QLatin1String("position"));
        // toString() gives empty text for anything that is not a string, so the isString() test
        // makes sure that only stored text is accepted, whatever the parser makes of empty input.
        if (const auto parsed = parseDockPosition(position.toString());
            parsed && position.isString())
            d.position = *parsed;
        else
            bad(where, "position", position, toString(d.position));

        bool isList = false;
        const QStringList widgets = strings(o, "widgets", where, &isList);
        if (isList) {
            // The struct starts out with the default widgets. A stored list replaces them
            // entirely, so an empty one means a bar without widgets and not the defaults.
            d.widgets.clear();
            for (const QString& raw : widgets) {
                if (const auto w = parseDockWidget(raw)) {
                    d.widgets.append(*w);
                } else {
                    // encodeDisplay() writes these names back, which is why the note below does
                    // not count as a loss.
                    d.unknownWidgets.append(raw);
                    note(where,
                         QStringLiteral("widget %1 is not known to this version; it is not shown "
                                        "and stays in the file")
                             .arg(describe(raw)),
                         false);
                }
            }
        } else {
            bad(where, "widgets", o.value(QLatin1String("widgets")),
                QStringLiteral("the default widgets"));
        }

        d.appPaths = strings(o, "appPaths", where, &isList);
        if (!isList)
            bad(where, "appPaths", o.value(QLatin1String("appPaths")), QStringLiteral("no pins"));

        // No theme is a normal state and goes unnoted. An unknown theme does count as a loss: the
        // field stays unset, and encodeDisplay() then writes no theme key.
        if (present(o, "theme")) {
            const QJsonValue theme = o.value(QLatin1String("theme"));
            if (const auto parsed = parseDockTheme(theme.toString()); parsed && theme.isString())
                d.theme = *parsed;
            else
                note(where, QStringLiteral("theme %1 is not known; the custom colours are used")
                                .arg(describe(theme)));
        }
        // Colours are taken as any text, and opacity and sizes as any finite number. Nothing here
        // checks or clamps them to a range.
        d.tintHex = string(o, "tintHex", d.tintHex, where);
        d.backgroundHex = string(o, "backgroundHex", d.backgroundHex, where);
        d.backgroundOpacity = number(o, "backgroundOpacity", d.backgroundOpacity, where);
        d.iconSize = number(o, "iconSize", d.iconSize, where);
        d.barSize = number(o, "barSize", d.barSize, where);
        // Absent in documents written before them: off, silently.
        if (present(o, "onlyThisWorkspace"))
            d.onlyThisWorkspace = boolean(o, "onlyThisWorkspace", false, where);
        if (present(o, "onlyThisDisplay"))
            d.onlyThisDisplay = boolean(o, "onlyThisDisplay", false, where);
        return d;
    }

    // Each field falls back separately: an unreadable focusMinutes becomes 25 while a valid stored
    // breakMinutes is kept.
    PomodoroSettings settings(const QJsonObject& o) {
        const QString where = QStringLiteral("pomodoroSettings");
        PomodoroSettings s;
        s.focusMinutes = integer(o, "focusMinutes", s.focusMinutes, where);
        s.breakMinutes = integer(o, "breakMinutes", s.breakMinutes, where);
        const QJsonValue alert = o.value(QLatin1String("alert"));
        if (const auto parsed = parsePomodoroAlert(alert.toString()); parsed && alert.isString())
            s.alert = *parsed;
        else
            bad(where, "alert", alert, toString(s.alert));
        return s;
    }

    // A session needs its phase and length; without them it is dropped.
    std::optional<PomodoroSession> session(const QJsonObject& o) {
        const QString where = QStringLiteral("pomodoroSession");
        const QJsonValue phaseValue = o.value(QLatin1String("phase"));
        const auto phase = parsePomodoroPhase(phaseValue.toString());
        const auto duration = number(o, "duration");
        // There is no fallback for these two, unlike in settings(): a guessed phase or length
        // would show a timer nobody started.
        if (!phase || !phaseValue.isString() || !duration) {
            note(where, QStringLiteral("the timer's phase or length is not valid; the timer "
                                       "starts over"));
            return std::nullopt;
        }
        PomodoroSession s;
        s.phase = *phase;
        s.duration = *duration;
        // Which of the two optional times is present decides the state: a deadline means running,
        // only pausedRemaining means paused, neither means ready. A bad time is noted and left
        // out, so a session whose single time is bad comes back as ready.
        s.pausedRemaining = optionalNumber(o, "pausedRemaining", where);
        if (const auto deadline = optionalNumber(o, "deadline", where))
            s.deadline = fromReferenceSeconds(*deadline);
        return s;
    }
};

// Qt's JSON writer turns NaN and infinities into null, which would read back as a missing value.
// The encoders therefore test their doubles with this and give up.
bool finite(double d) {
    return std::isfinite(d);
}

} // namespace

// Builds one display's record without its last-seen time, which this struct does not hold. Returns
// nothing if opacity, icon size or bar size is not finite.
std::optional<QJsonObject> encodeDisplay(const DockDisplayPreferences& d) {
    if (!finite(d.backgroundOpacity) || !finite(d.iconSize) || !finite(d.barSize))
        return std::nullopt;
    QJsonObject o = d.unknownKeys; // known keys below always win
    o.insert(QStringLiteral("position"), toString(d.position));
    // Known and unknown widgets share one list in the file, the unknown names after the known
    // ones. display() separates them again on the next read.
    QJsonArray widgets;
    for (DockWidget w : d.widgets)
        widgets.append(toString(w));
    for (const QString& raw : d.unknownWidgets)
        widgets.append(raw);
    o.insert(QStringLiteral("widgets"), widgets);
    o.insert(QStringLiteral("appPaths"), QJsonArray::fromStringList(d.appPaths));
    // The absence of the key is what says "no theme", so it is removed in case the copied
    // unknownKeys carried one.
    if (d.theme)
        o.insert(QStringLiteral("theme"), toString(*d.theme));
    else
        o.remove(QStringLiteral("theme"));
    o.insert(QStringLiteral("tintHex"), d.tintHex);
    o.insert(QStringLiteral("backgroundHex"), d.backgroundHex);
    o.insert(QStringLiteral("backgroundOpacity"), d.backgroundOpacity);
    o.insert(QStringLiteral("iconSize"), d.iconSize);
    o.insert(QStringLiteral("barSize"), d.barSize);
    o.insert(QStringLiteral("onlyThisWorkspace"), d.onlyThisWorkspace);
    o.insert(QStringLiteral("onlyThisDisplay"), d.onlyThisDisplay);
    // Dropped in case unknownKeys held one; encode() adds the time from displaysSeen.
    o.remove(kLastSeen);
    return o;
}

// The checks on the whole text come before the parse, and each early return leaves the preferences
// unset with the error filled in. Once the top-level object is there, preferences are always
// returned, together with the problems found.
Reading read(const QByteArray& json) {
    Reading r;
    // Comes first, so an oversized input is turned away before any pass over its bytes.
    if (json.size() > maxReadBytes) {
        r.error = QStringLiteral("the file is larger than %1 MiB").arg(maxReadBytes >> 20);
        return r;
    }
    if (!isValidUtf8(json)) {
        r.error = QStringLiteral("the file is not UTF-8 text");
        return r;
    }
    if (nestingExceeds(json, maxNesting)) {
        r.error = QStringLiteral("lists and objects nest more than %1 deep").arg(maxNesting);
        return r;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        r.error = error.errorString();
        // Only a syntax error has a place to point at; the other errors concern the document as a
        // whole and leave line and column alone.
        std::tie(r.line, r.column) = lineAndColumn(json, errorByte(json, error));
        return r;
    }
    // [1, 2] is valid JSON and parses without error, but has no keys to read.
    if (!doc.isObject()) {
        r.error = QStringLiteral("the file holds JSON but not a settings object");
        return r;
    }
    const QJsonObject o = doc.object();

    Reader in;
    DockPreferences p;
    p.unknownKeys = unknownKeys(o, kDocumentKeys);

    // Displays have to be read before setupComplete, whose fallback depends on whether any were
    // found. With one readable display and no setupComplete key, the fallback is true.
    const QJsonValue displays = o.value(QLatin1String("displays"));
    if (displays.isObject()) {
        const QJsonObject records = displays.toObject();
        for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
            const QString where = QStringLiteral("display \"%1\"").arg(it.key());
            if (!it->isObject()) {
                in.note(where, QStringLiteral("%1 is not a display's settings; it is skipped")
                                   .arg(describe(*it)));
                // Only this record is lost; the remaining displays are still read.
                continue;
            }
            const QJsonObject record = it->toObject();
            p.displays.insert(it.key(), in.display(record, where));
            // A record without a time simply gets no entry in displaysSeen. A time that is no
            // finite number is noted and gets none either.
            if (Reader::present(record, "lastSeen")) {
                if (const auto seen = in.optionalNumber(record, "lastSeen", where))
                    p.displaysSeen.insert(it.key(), fromReferenceSeconds(*seen));
            }
        }
    } else {
        in.bad({}, "displays", displays, QStringLiteral("no display settings"));
    }

    // Someone who configured a display has been through setup.
    p.setupComplete = in.boolean(o, "setupComplete", !p.displays.isEmpty(), {});
    p.autoHide = in.boolean(o, "autoHide", p.autoHide, {});
    // Tested for presence first, so a document without the key keeps the default with no note.
    if (Reader::present(o, "hideForWindows")) {
        const QJsonValue overlap = o.value(QLatin1String("hideForWindows"));
        if (const auto parsed = parseWindowOverlap(overlap.toString());
            parsed && overlap.isString())
            p.hideForWindows = *parsed;
        else
            in.bad({}, "hideForWindows", overlap, toString(p.hideForWindows));
    }
    p.launchAtLogin = in.boolean(o, "launchAtLogin", p.launchAtLogin, {});
    p.manualWeatherCity = in.string(o, "manualWeatherCity", p.manualWeatherCity, {});
    // Absent in documents of older versions: the default, without a note.
    if (Reader::present(o, "focusShortcut"))
        p.focusShortcut = in.string(o, "focusShortcut", p.focusShortcut, {});

    if (const auto v = in.optionalNumber(o, "activeTimerEndsAt", {}))
        p.activeTimerEndsAt = fromReferenceSeconds(*v);
    p.activeTimerDuration = in.optionalNumber(o, "activeTimerDuration", {});
    // Null counts as absent. The field is optional, so a bad value leaves it unset and does not
    // turn into false.
    if (Reader::present(o, "timerIsRunning")) {
        const QJsonValue v = o.value(QLatin1String("timerIsRunning"));
        if (v.isBool())
            p.timerIsRunning = v.toBool();
        else
            in.note(
                {},
                QStringLiteral("timerIsRunning %1 is not valid; it is left out").arg(describe(v)));
    }
    // When the key is absent or not an object the field stays unset, and
    // effectivePomodoroSettings() supplies the defaults.
    if (Reader::present(o, "pomodoroSettings")) {
        const QJsonValue v = o.value(QLatin1String("pomodoroSettings"));
        if (v.isObject())
            p.pomodoroSettings = in.settings(v.toObject());
        else
            in.note({}, QStringLiteral("pomodoroSettings %1 is not valid; the defaults are used")
                            .arg(describe(v)));
    }
    if (Reader::present(o, "pomodoroSession")) {
        const QJsonValue v = o.value(QLatin1String("pomodoroSession"));
        if (v.isObject())
            p.pomodoroSession = in.session(v.toObject());
        else
            in.note({}, QStringLiteral("pomodoroSession %1 is not valid; the timer starts over")
                            .arg(describe(v)));
    }
    if (Reader::present(o, "applicationNames")) {
        const QJsonValue v = o.value(QLatin1String("applicationNames"));
        if (v.isObject()) {
            const QJsonObject names = v.toObject();
            for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
                if (it->isString() && !it->toString().isEmpty())
                    p.applicationNames.insert(it.key(), it->toString());
            }
        } else {
            in.note({}, QStringLiteral("applicationNames %1 is not valid; they are left out")
                            .arg(describe(v)));
        }
    }
    r.preferences = std::move(p);
    r.problems = std::move(in.problems);
    r.losesValues = in.losesValues;
    return r;
}

// For callers that need only the result: the error, its place and the notes are dropped, so values
// that fell back go unnoticed here.
std::optional<DockPreferences> decode(const QByteArray& json) {
    return read(json).preferences;
}

// `failure` may be null. It is written only when encoding fails, so its value means nothing after
// a success.
std::optional<QByteArray> encode(const DockPreferences& p, EncodeFailure* failure) {
    const auto fail = [failure](EncodeFailure why) -> std::optional<QByteArray> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    QJsonObject o = p.unknownKeys; // known keys below always win
    // These fields are optional and inserted below only when set. Removing them first makes sure
    // an unset one leaves no key behind, even if unknownKeys held it.
    for (const char* key : {"activeTimerEndsAt", "activeTimerDuration", "timerIsRunning",
                            "pomodoroSettings", "pomodoroSession"})
        o.remove(QLatin1String(key));
    o.insert(QStringLiteral("setupComplete"), p.setupComplete);
    o.insert(QStringLiteral("autoHide"), p.autoHide);
    o.insert(QStringLiteral("hideForWindows"), toString(p.hideForWindows));
    o.insert(QStringLiteral("launchAtLogin"), p.launchAtLogin);
    o.insert(QStringLiteral("manualWeatherCity"), p.manualWeatherCity);
    o.insert(QStringLiteral("focusShortcut"), p.focusShortcut);
    // An empty map writes no key, which read() takes as no names.
    if (!p.applicationNames.isEmpty()) {
        QJsonObject names;
        for (auto it = p.applicationNames.constBegin(); it != p.applicationNames.constEnd(); ++it)
            names.insert(it.key(), it.value());
        o.insert(QStringLiteral("applicationNames"), names);
    }
    QJsonObject displays;
    // One display that cannot be encoded fails the whole document, so a save never silently leaves
    // out a bar. A last-seen time whose display has no record here is not written.
    for (auto it = p.displays.constBegin(); it != p.displays.constEnd(); ++it) {
        auto display = encodeDisplay(it.value());
        if (!display)
            return fail(EncodeFailure::nonFinite);
        if (const auto seen = p.displaysSeen.constFind(it.key());
            seen != p.displaysSeen.constEnd()) {
            const double s = toReferenceSeconds(*seen);
            if (!finite(s))
                return fail(EncodeFailure::nonFinite);
            display->insert(kLastSeen, s);
        }
        displays.insert(it.key(), *display);
    }
    o.insert(QStringLiteral("displays"), displays);

    // Returns false without inserting when the value is not finite, so that the caller can stop
    // with nonFinite.
    auto insertNumber = [&o](const char* key, double value) {
        if (!finite(value))
            return false;
        o.insert(QLatin1String(key), value);
        return true;
    };
    if (p.activeTimerEndsAt &&
        !insertNumber("activeTimerEndsAt", toReferenceSeconds(*p.activeTimerEndsAt)))
        return fail(EncodeFailure::nonFinite);
    if (p.activeTimerDuration && !insertNumber("activeTimerDuration", *p.activeTimerDuration))
        return fail(EncodeFailure::nonFinite);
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
    // Writes only the times that are set, since session() tells running, paused and ready apart by
    // which keys are present. A non-finite time fails the whole encoding, as leaving it out would
    // change the state read back.
    if (const auto& session = p.pomodoroSession) {
        QJsonObject s;
        s.insert(QStringLiteral("phase"), toString(session->phase));
        if (!finite(session->duration))
            return fail(EncodeFailure::nonFinite);
        s.insert(QStringLiteral("duration"), session->duration);
        if (session->pausedRemaining) {
            if (!finite(*session->pausedRemaining))
                return fail(EncodeFailure::nonFinite);
            s.insert(QStringLiteral("pausedRemaining"), *session->pausedRemaining);
        }
        if (session->deadline) {
            const double d = toReferenceSeconds(*session->deadline);
            if (!finite(d))
                return fail(EncodeFailure::nonFinite);
            s.insert(QStringLiteral("deadline"), d);
        }
        o.insert(QStringLiteral("pomodoroSession"), s);
    }
    // The size is known only once the text exists, so the limit is tested last, on the compact
    // form that would be stored.
    QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Compact);
    if (json.size() > maxDocumentBytes)
        return fail(EncodeFailure::tooLarge);
    return json;
}

} // namespace ovelin::PreferencesJson
