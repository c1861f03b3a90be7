#include "model/DockPreferences.h"
#include "model/PreferencesJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace ovelin;

namespace {

// A complete, valid document as another writer might store it (key order differs).
const char* kFullDocument = R"({
  "manualWeatherCity": "Tampere", "setupComplete": true, "autoHide": false,
  "launchAtLogin": true,
  "displays": {
    "DP-1": {"position": "left", "widgets": ["timer", "calendar"], "appPaths": ["/a.desktop"],
             "theme": "lagoon", "tintHex": "A9EFE3", "backgroundHex": "102A31",
             "backgroundOpacity": 0.94, "iconSize": 200, "barSize": 86, "extra": 1},
    "HDMI-1": {"position": "bottom", "widgets": [], "appPaths": [], "tintHex": "E8ECF4",
               "backgroundHex": "252936", "backgroundOpacity": 0.88, "iconSize": 48, "barSize": 86}
  },
  "pomodoroSettings": {"focusMinutes": 50, "breakMinutes": 10, "alert": "both"},
  "pomodoroSession": {"phase": "rest", "duration": 600, "deadline": 787000000.25},
  "unknownTopLevel": [1, 2, 3]
})";

QJsonObject fullObject() {
    return QJsonDocument::fromJson(kFullDocument).object();
}

QByteArray toJson(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

} // namespace

TEST(DisplayPreferences, NewRecordHasDocumentedDefaults) {
    const DockDisplayPreferences d;
    EXPECT_EQ(d.position, DockPosition::bottom);
    EXPECT_EQ(d.widgets,
              (QList<DockWidget>{DockWidget::calendar, DockWidget::music, DockWidget::weather,
                                 DockWidget::reminders, DockWidget::timer, DockWidget::activity}));
    EXPECT_TRUE(d.appPaths.isEmpty());
    EXPECT_FALSE(d.theme);
    EXPECT_EQ(d.tintHex, "E8ECF4");
    EXPECT_EQ(d.backgroundHex, "252936");
    EXPECT_DOUBLE_EQ(d.backgroundOpacity, 0.88);
    EXPECT_DOUBLE_EQ(d.iconSize, 48);
    EXPECT_DOUBLE_EQ(d.barSize, 86);

    const DockPreferences p;
    EXPECT_FALSE(p.setupComplete);
    EXPECT_TRUE(p.autoHide);
    EXPECT_TRUE(p.launchAtLogin);
    EXPECT_TRUE(p.displays.isEmpty());
}

TEST(DisplayPreferences, NormalizeDropsRepeatedWidgetsKeepingFirstOccurrence) {
    DockDisplayPreferences d;
    d.widgets = {DockWidget::timer, DockWidget::calendar, DockWidget::timer, DockWidget::music,
                 DockWidget::calendar};
    d.appPaths = {"/x.desktop", "/x.desktop"}; // paths are not touched
    d.normalize();
    EXPECT_EQ(d.widgets,
              (QList<DockWidget>{DockWidget::timer, DockWidget::calendar, DockWidget::music}));
    EXPECT_EQ(d.appPaths.size(), 2);
}

TEST(DisplayPreferences, NormalizeClampsSizesAndOpacity) {
    struct Case {
        double in;
        double opacity, icon, bar; // expected when `in` is used for each field
    };
    const Case cases[] = {
        {0.1, 0.2, 28, 64}, {1.5, 1, 28, 64},  {0.5, 0.5, 28, 64}, {10, 1, 28, 64},
        {50, 1, 50, 64},    {100, 1, 80, 100}, {200, 1, 80, 160},  {28, 1, 28, 64},
        {64, 1, 64, 64},    {160, 1, 80, 160}, {-3, 0.2, 28, 64},
    };
    for (const Case& c : cases) {
        DockDisplayPreferences d;
        d.backgroundOpacity = c.in;
        d.iconSize = c.in;
        d.barSize = c.in;
        d.normalize();
        EXPECT_DOUBLE_EQ(d.backgroundOpacity, c.opacity) << c.in;
        EXPECT_DOUBLE_EQ(d.iconSize, c.icon) << c.in;
        EXPECT_DOUBLE_EQ(d.barSize, c.bar) << c.in;
    }
    DockDisplayPreferences nan;
    nan.iconSize = std::numeric_limits<double>::quiet_NaN();
    nan.normalize();
    EXPECT_TRUE(std::isnan(nan.iconSize));
}

TEST(PreferencesJson, DecodesAWholeDocumentAsStoredWithoutNormalising) {
    const auto p = PreferencesJson::decode(kFullDocument);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->setupComplete);
    EXPECT_FALSE(p->autoHide);
    EXPECT_EQ(p->manualWeatherCity, "Tampere");
    ASSERT_EQ(p->displays.size(), 2);
    const DockDisplayPreferences& left = p->displays["DP-1"];
    EXPECT_EQ(left.position, DockPosition::left);
    EXPECT_EQ(left.widgets, (QList<DockWidget>{DockWidget::timer, DockWidget::calendar}));
    EXPECT_EQ(left.theme, DockTheme::lagoon);
    EXPECT_DOUBLE_EQ(left.iconSize, 200); // clamped only when next written through the model
    EXPECT_FALSE(p->displays["HDMI-1"].theme);
    EXPECT_EQ(p->pomodoroSettings, (PomodoroSettings{50, 10, PomodoroSettings::Alert::both}));
    ASSERT_TRUE(p->pomodoroSession && p->pomodoroSession->deadline);
    EXPECT_DOUBLE_EQ(toReferenceSeconds(*p->pomodoroSession->deadline), 787000000.25);
    EXPECT_FALSE(p->pomodoroSession->pausedRemaining);
    EXPECT_FALSE(p->timerIsRunning);
}

TEST(PreferencesJson, RoundTripKeepsEveryField) {
    DockPreferences p;
    p.setupComplete = true;
    p.manualWeatherCity = "Zürich";
    DockDisplayPreferences d;
    d.position = DockPosition::right;
    d.theme = DockTheme::porcelain;
    d.appPaths = {"/usr/share/applications/firefox-esr.desktop"};
    d.backgroundOpacity = 0.3333333333333333;
    p.displays.insert("DP-2", d);
    p.displays.insert("main", DockDisplayPreferences());
    p.activeTimerEndsAt = fromReferenceSeconds(123456.789);
    p.activeTimerDuration = 300;
    p.timerIsRunning = false;
    p.pomodoroSettings = PomodoroSettings{25, 5, PomodoroSettings::Alert::toast};
    PomodoroSession s;
    s.phase = PomodoroSession::Phase::rest;
    s.duration = 300;
    s.pausedRemaining = 42.5;
    p.pomodoroSession = s;

    const auto json = PreferencesJson::encode(p);
    ASSERT_TRUE(json);
    EXPECT_FALSE(json->contains('\n')); // compact
    const auto back = PreferencesJson::decode(*json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->setupComplete, p.setupComplete);
    EXPECT_EQ(back->autoHide, p.autoHide);
    EXPECT_EQ(back->launchAtLogin, p.launchAtLogin);
    EXPECT_EQ(back->manualWeatherCity, p.manualWeatherCity);
    EXPECT_EQ(back->displays, p.displays);
    ASSERT_TRUE(back->activeTimerEndsAt);
    EXPECT_NEAR(toReferenceSeconds(*back->activeTimerEndsAt), 123456.789, 1e-6);
    EXPECT_EQ(back->activeTimerDuration, p.activeTimerDuration);
    EXPECT_EQ(back->timerIsRunning, p.timerIsRunning);
    EXPECT_EQ(back->pomodoroSettings, p.pomodoroSettings);
    EXPECT_EQ(back->pomodoroSession, p.pomodoroSession);
}

TEST(PreferencesJson, AbsentOptionalsAreLeftOutAndNullReadsAsAbsent) {
    const auto json = PreferencesJson::encode([] {
        DockPreferences p;
        p.displays.insert("DP-1", DockDisplayPreferences());
        return p;
    }());
    ASSERT_TRUE(json);
    const QJsonObject o = QJsonDocument::fromJson(*json).object();
    for (const char* key : {"activeTimerEndsAt", "activeTimerDuration", "timerIsRunning",
                            "pomodoroSettings", "pomodoroSession"})
        EXPECT_FALSE(o.contains(QLatin1String(key))) << key;
    EXPECT_FALSE(o["displays"].toObject()["DP-1"].toObject().contains("theme"));

    QJsonObject withNulls = fullObject();
    for (const char* key :
         {"activeTimerEndsAt", "timerIsRunning", "pomodoroSettings", "pomodoroSession"})
        withNulls.insert(QLatin1String(key), QJsonValue::Null);
    QJsonObject displays = withNulls["displays"].toObject();
    QJsonObject dp1 = displays["DP-1"].toObject();
    dp1.insert("theme", QJsonValue::Null);
    displays.insert("DP-1", dp1);
    withNulls.insert("displays", displays);
    const auto p = PreferencesJson::decode(toJson(withNulls));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->pomodoroSettings);
    EXPECT_FALSE(p->pomodoroSession);
    EXPECT_FALSE(p->timerIsRunning);
    EXPECT_FALSE(p->displays["DP-1"].theme);
}

TEST(PreferencesJson, AnyDefectFailsTheWholeDocument) {
    using Edit = std::function<void(QJsonObject&)>;
    auto inDisplay = [](const char* key, QJsonValue v) -> Edit {
        return [key, v](QJsonObject& o) {
            QJsonObject displays = o["displays"].toObject();
            QJsonObject d = displays["HDMI-1"].toObject();
            if (v.isUndefined())
                d.remove(QLatin1String(key));
            else
                d.insert(QLatin1String(key), v);
            displays.insert("HDMI-1", d);
            o.insert("displays", displays);
        };
    };
    auto inObject = [](const char* object, const char* key, QJsonValue v) -> Edit {
        return [object, key, v](QJsonObject& o) {
            QJsonObject inner = o[QLatin1String(object)].toObject();
            if (v.isUndefined())
                inner.remove(QLatin1String(key));
            else
                inner.insert(QLatin1String(key), v);
            o.insert(QLatin1String(object), inner);
        };
    };
    const std::pair<const char*, Edit> cases[] = {
        {"missing launchAtLogin", [](QJsonObject& o) { o.remove("launchAtLogin"); }},
        {"missing displays", [](QJsonObject& o) { o.remove("displays"); }},
        {"null required key", [](QJsonObject& o) { o.insert("autoHide", QJsonValue::Null); }},
        {"bool as number", [](QJsonObject& o) { o.insert("setupComplete", 1); }},
        {"city as number", [](QJsonObject& o) { o.insert("manualWeatherCity", 3); }},
        {"display not an object",
         [](QJsonObject& o) {
             QJsonObject d = o["displays"].toObject();
             d.insert("X", "bottom");
             o.insert("displays", d);
         }},
        {"unknown position", inDisplay("position", "top")},
        {"position in capitals", inDisplay("position", "Bottom")},
        {"unknown widget", inDisplay("widgets", QJsonArray{"calendar", "clock"})},
        {"widget not a string", inDisplay("widgets", QJsonArray{1})},
        {"unknown theme", inDisplay("theme", "solarized")},
        {"missing barSize", inDisplay("barSize", QJsonValue::Undefined)},
        {"size as string", inDisplay("iconSize", "48")},
        {"path not a string", inDisplay("appPaths", QJsonArray{QJsonValue::Null})},
        {"settings without alert", inObject("pomodoroSettings", "alert", QJsonValue::Undefined)},
        {"unknown alert", inObject("pomodoroSettings", "alert", "loud")},
        {"fractional minutes", inObject("pomodoroSettings", "focusMinutes", 2.5)},
        {"session without phase", inObject("pomodoroSession", "phase", QJsonValue::Undefined)},
        {"deadline as string", inObject("pomodoroSession", "deadline", "tomorrow")},
        {"legacy flag as string", [](QJsonObject& o) { o.insert("timerIsRunning", "yes"); }},
    };
    ASSERT_TRUE(PreferencesJson::decode(toJson(fullObject())));
    for (const auto& [name, edit] : cases) {
        QJsonObject o = fullObject();
        edit(o);
        EXPECT_FALSE(PreferencesJson::decode(toJson(o))) << name;
    }
    for (const char* text : {"", "not json", "[]", "{\"setupComplete\": true"})
        EXPECT_FALSE(PreferencesJson::decode(text)) << text;
}

// Whatever a file holds, only a sane document is read: big, deep or non-UTF-8 files are not
// settings, even when Qt's parser would take them.
TEST(PreferencesJson, OversizedDeepOrNonUtf8DocumentsAreUndecodable) {
    const QByteArray valid = toJson(fullObject());
    ASSERT_TRUE(PreferencesJson::decode(valid));

    QJsonObject padded = fullObject();
    padded.insert("manualWeatherCity",
                  QString(PreferencesJson::maxDocumentBytes, QLatin1Char('a')));
    QJsonObject justFits = fullObject();
    justFits.insert("unknownTopLevel", "");
    const QByteArray base = QJsonDocument(justFits).toJson(QJsonDocument::Compact);
    justFits.insert("unknownTopLevel",
                    QString(PreferencesJson::maxDocumentBytes - base.size(), QLatin1Char('x')));
    const QByteArray atLimit = QJsonDocument(justFits).toJson(QJsonDocument::Compact);
    ASSERT_EQ(atLimit.size(), PreferencesJson::maxDocumentBytes);
    EXPECT_TRUE(PreferencesJson::decode(atLimit));
    EXPECT_FALSE(PreferencesJson::decode(toJson(padded)));

    const auto nested = [&](int depth) {
        QJsonObject o = fullObject();
        QJsonValue v = 1;
        for (int i = 1; i < depth; ++i) // the top-level object is one level
            v = QJsonArray{v};
        o.insert("unknownTopLevel", v);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // Displays sit two levels deep; brackets inside strings do not count.
    EXPECT_TRUE(PreferencesJson::decode(nested(64)));
    EXPECT_FALSE(PreferencesJson::decode(nested(65)));
    QJsonObject bracketsInText = fullObject();
    bracketsInText.insert("manualWeatherCity", QString(200, QLatin1Char('[')) + "\\\"{");
    EXPECT_TRUE(PreferencesJson::decode(toJson(bracketsInText)));

    QByteArray latin1 = valid;
    latin1.replace("Tampere", "Tamp\xE9re");
    EXPECT_FALSE(PreferencesJson::decode(latin1));
    QByteArray overlong = valid;
    overlong.replace("Tampere", "Tamp\xC0\xAFre");
    EXPECT_FALSE(PreferencesJson::decode(overlong));
    QByteArray utf8 = valid;
    utf8.replace("Tampere", "T\xC3\xA4mpere");
    EXPECT_TRUE(PreferencesJson::decode(utf8));
}

TEST(PreferencesJson, NonFiniteNumbersCannotBeWritten) {
    DockPreferences p;
    DockDisplayPreferences d;
    d.barSize = std::numeric_limits<double>::infinity();
    p.displays.insert("main", d);
    EXPECT_FALSE(PreferencesJson::encode(p));

    DockPreferences q;
    q.activeTimerDuration = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PreferencesJson::encode(q));
}

TEST(PreferencesJson, InstantsAreSecondsSinceTheReferenceDate) {
    DockPreferences p;
    p.activeTimerEndsAt = fromUnixSeconds(978307200.0 + 0.5); // 2001-01-01 00:00:00.5 UTC
    const QJsonObject o = QJsonDocument::fromJson(*PreferencesJson::encode(p)).object();
    EXPECT_DOUBLE_EQ(o["activeTimerEndsAt"].toDouble(), 0.5);
}
