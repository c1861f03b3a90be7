/*
 * Pins down the stored form of the settings and what becomes of odd input. DockPreferences go out
 * through PreferencesJson::encode and come back through decode, or through read, which also
 * reports problems, whether writing back would lose values, and where parsing stopped. Many tests
 * take the full document as an object, change one piece, turn it into bytes again and look at what
 * is read. The others cover the defaults of a new record, the limits that normalize() applies and
 * which displays forgetDisplays() drops.
 */
#include "model/DockPreferences.h"
#include "model/PreferencesJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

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

// Parses the text anew on each call, so an edit made for one case cannot reach the next. Nested
// objects come out of it as copies: a change to an inner object has to be inserted again at each
// level up to the top.
QJsonObject fullObject() {
    return QJsonDocument::fromJson(kFullDocument).object();
}

// Writes the indented form, which is longer than the compact one from encode(). Tests that count
// bytes up to an exact limit use the compact form instead.
QByteArray toJson(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

} // namespace

// These values also decide what stored documents mean, because a key that is missing or unusable
// reads as its default. Changing one here changes how existing files read.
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
    // Order matters because it is the order of the widgets in the bar: the second timer and the
    // second calendar go, and music moves up to third place.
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
    // One input is tried on three fields with different ranges: opacity 0.2 to 1, icon size 28 to
    // 80, bar size 64 to 160. An input of 100 therefore gives opacity 1 and icon size 80 but stays
    // 100 as a bar size. The inputs 28, 64 and 160 sit on a limit and must pass unchanged where
    // they do.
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
    // NaN is neither below nor above a limit, and normalize() passes it through instead of
    // choosing one. A normalised record can therefore still hold a number that is not finite.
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
    // A running session has a deadline and a paused one has the remaining time; this document
    // stores the first, so the second must stay unset.
    ASSERT_TRUE(p->pomodoroSession && p->pomodoroSession->deadline);
    EXPECT_DOUBLE_EQ(toReferenceSeconds(*p->pomodoroSession->deadline), 787000000.25);
    EXPECT_FALSE(p->pomodoroSession->pausedRemaining);
    // This is an optional flag, so the check says that it is absent from the document, not that it
    // was stored as false.
    EXPECT_FALSE(p->timerIsRunning);
}

// Visibility: a document from before the overlap choice reads as it did (auto-hide on or off),
// each mode is stored with autoHide still saying whether the bar hides, so an older version
// reading it auto-hides where this one makes way for windows; a value it cannot use is off.
TEST(PreferencesJson, VisibilityModesReadAndWriteBesideAutoHide) {
    const struct {
        const char* name;
        QByteArray json;
        bool autoHide;
        WindowOverlap overlap;
    } reads[] = {
        {"before, hiding", R"({"autoHide": true, "displays": {}})", true, WindowOverlap::off},
        {"before, staying", R"({"autoHide": false, "displays": {}})", false, WindowOverlap::off},
        {"any window", R"({"autoHide": true, "hideForWindows": "anyWindow", "displays": {}})", true,
         WindowOverlap::anyWindow},
        {"the active application",
         R"({"autoHide": true, "hideForWindows": "activeApplication", "displays": {}})", true,
         WindowOverlap::activeApplication},
        {"not a choice", R"({"autoHide": true, "hideForWindows": 3, "displays": {}})", true,
         WindowOverlap::off},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.name);
        const auto p = PreferencesJson::decode(c.json);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->autoHide, c.autoHide);
        EXPECT_EQ(p->hideForWindows, c.overlap);
    }
    for (const WindowOverlap o :
         {WindowOverlap::off, WindowOverlap::activeApplication, WindowOverlap::anyWindow}) {
        DockPreferences p;
        p.hideForWindows = o;
        const auto json = PreferencesJson::encode(p);
        ASSERT_TRUE(json);
        const QJsonObject stored = QJsonDocument::fromJson(*json).object();
        // The record keeps its default autoHide of true, so this holds for all three modes. The
        // overlap is written out even when it is off, unlike optional values, which are left out.
        EXPECT_EQ(stored.value("autoHide"), true);
        EXPECT_EQ(stored.value("hideForWindows"), toString(o));
        EXPECT_EQ(PreferencesJson::decode(*json)->hideForWindows, o);
    }
}

// Gives the fields values that differ from their defaults where it can, so that a field lost on
// the way does not come back right by accident.
TEST(PreferencesJson, RoundTripKeepsEveryField) {
    DockPreferences p;
    p.setupComplete = true;
    p.manualWeatherCity = "Zürich";
    DockDisplayPreferences d;
    d.position = DockPosition::right;
    d.theme = DockTheme::porcelain;
    d.appPaths = {"/usr/share/applications/firefox-esr.desktop"};
    // Needs sixteen digits to come back as the same number. The displays are compared for equality
    // below, so a writer that rounded to fewer digits would fail.
    d.backgroundOpacity = 0.3333333333333333;
    d.onlyThisWorkspace = true;
    p.displays.insert("DP-2", d);
    p.displays.insert("main", DockDisplayPreferences());
    // The two window filters are set on different displays, so a reader or writer that mixed them
    // up would be noticed.
    p.displays["main"].onlyThisDisplay = true;
    p.activeTimerEndsAt = fromReferenceSeconds(123456.789);
    p.activeTimerDuration = 300;
    // A stored false must come back as false and not as absent; the comparison below is between
    // optionals and tells the two apart.
    p.timerIsRunning = false;
    p.pomodoroSettings = PomodoroSettings{25, 5, PomodoroSettings::Alert::toast};
    PomodoroSession s;
    s.phase = PomodoroSession::Phase::rest;
    s.duration = 300;
    // The paused form of a session: time remaining and no deadline.
    s.pausedRemaining = 42.5;
    p.pomodoroSession = s;
    p.applicationNames.insert("/usr/share/applications/firefox-esr.desktop", "Firefox ESR");

    const auto json = PreferencesJson::encode(p);
    ASSERT_TRUE(json);
    EXPECT_FALSE(json->contains('\n')); // compact
    const auto back = PreferencesJson::decode(*json);
    ASSERT_TRUE(back);
    // Fields are compared one by one, so a failure names the field. A field added to
    // DockPreferences needs a value above and a line here, or its loss goes unnoticed.
    EXPECT_EQ(back->setupComplete, p.setupComplete);
    EXPECT_EQ(back->autoHide, p.autoHide);
    EXPECT_EQ(back->launchAtLogin, p.launchAtLogin);
    EXPECT_EQ(back->manualWeatherCity, p.manualWeatherCity);
    EXPECT_EQ(back->displays, p.displays);
    ASSERT_TRUE(back->activeTimerEndsAt);
    // This number has no exact binary form and passes through an Instant on its way, so it is
    // allowed a microsecond; the other fields have to match exactly.
    EXPECT_NEAR(toReferenceSeconds(*back->activeTimerEndsAt), 123456.789, 1e-6);
    EXPECT_EQ(back->activeTimerDuration, p.activeTimerDuration);
    EXPECT_EQ(back->timerIsRunning, p.timerIsRunning);
    EXPECT_EQ(back->pomodoroSettings, p.pomodoroSettings);
    EXPECT_EQ(back->pomodoroSession, p.pomodoroSession);
    EXPECT_EQ(back->applicationNames, p.applicationNames);
}

// The window filters came after the first documents: a display written without them shows
// every window and says nothing about it; a value that is no switch is off.
TEST(PreferencesJson, WindowFiltersAreOffUnlessStored) {
    const auto before = PreferencesJson::decode(kFullDocument);
    ASSERT_TRUE(before);
    EXPECT_FALSE(before->displays["DP-1"].onlyThisWorkspace);
    EXPECT_FALSE(before->displays["DP-1"].onlyThisDisplay);
    // decode() gives only the preferences. read() is needed to show that missing filters are not
    // reported as a problem.
    const PreferencesJson::Reading plain = PreferencesJson::read(kFullDocument);
    EXPECT_TRUE(plain.problems.isEmpty());

    QJsonObject o = fullObject();
    QJsonObject displays = o["displays"].toObject();
    QJsonObject dp1 = displays["DP-1"].toObject();
    dp1.insert("onlyThisWorkspace", "yes");
    dp1.insert("onlyThisDisplay", true);
    displays.insert("DP-1", dp1);
    o.insert("displays", displays);
    const PreferencesJson::Reading odd = PreferencesJson::read(toJson(o));
    ASSERT_TRUE(odd.preferences);
    EXPECT_FALSE(odd.preferences->displays["DP-1"].onlyThisWorkspace);
    EXPECT_TRUE(odd.preferences->displays["DP-1"].onlyThisDisplay);
    // Only the text "yes" is a problem. The proper switch beside it in the same record is still
    // read.
    EXPECT_EQ(odd.problems.size(), 1);
}

TEST(PreferencesJson, AbsentOptionalsAreLeftOutAndNullReadsAsAbsent) {
    const auto json = PreferencesJson::encode([] {
        DockPreferences p;
        p.displays.insert("DP-1", DockDisplayPreferences());
        return p;
    }());
    ASSERT_TRUE(json);
    const QJsonObject o = QJsonDocument::fromJson(*json).object();
    // These must be missing from the output altogether, not written as null, although null would
    // read the same.
    for (const char* key : {"activeTimerEndsAt", "activeTimerDuration", "timerIsRunning",
                            "pomodoroSettings", "pomodoroSession"})
        EXPECT_FALSE(o.contains(QLatin1String(key))) << key;
    EXPECT_FALSE(o["displays"].toObject()["DP-1"].toObject().contains("theme"));

    QJsonObject withNulls = fullObject();
    // For the two pomodoro keys the null takes the place of a real object. The two timer keys are
    // not in the full document and are added to it as null.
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

// Each case spoils one value of the full document; what is read must be the full document
// with only that value at its default (or that list entry left out), and say so.
TEST(PreferencesJson, ABadValueLosesOnlyThatValue) {
    using Edit = std::function<void(QJsonObject&)>;
    using Fix = std::function<void(DockPreferences&)>;
    // Makes an edit that sets one key of display DP-1. An undefined value removes the key, since
    // JSON has no such value to store. The inner objects are copies, so both are inserted again on
    // the way out.
    auto inDisplay = [](const char* key, QJsonValue v) -> Edit {
        return [key, v](QJsonObject& o) {
            QJsonObject displays = o["displays"].toObject();
            QJsonObject d = displays["DP-1"].toObject();
            if (v.isUndefined())
                d.remove(QLatin1String(key));
            else
                d.insert(QLatin1String(key), v);
            displays.insert("DP-1", d);
            o.insert("displays", displays);
        };
    };
    // Does the same for an object directly below the top level. The captured names are bare
    // pointers; string literals, as used in the table, outlive the stored lambda.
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
    // Turns a change to the DP-1 record into a change to the whole document, to match the type of
    // the expected column.
    auto dp1 = [](std::function<void(DockDisplayPreferences&)> f) -> Fix {
        return [f](DockPreferences& p) { f(p.displays["DP-1"]); };
    };
    // Some fixes in the table capture this by reference, so it has to be declared before the table
    // and live as long as it does.
    const DockDisplayPreferences defaults;
    // losesValues is false where the file had nothing to lose, as with a missing barSize or a null
    // autoHide, and where the odd entry is kept for writing back, as with the widget "clock". It
    // is true where a default or nothing at all takes the place of something stored, as with the
    // position "Left".
    const struct Case {
        const char* name;
        Edit edit;
        Fix expected;     // applied to the whole document as read unspoilt
        bool losesValues; // whether writing it back loses what the file says
    } cases[] = {
        {"unknown position", inDisplay("position", "top"),
         dp1([](auto& d) { d.position = DockPosition::bottom; }), true},
        {"position in capitals", inDisplay("position", "Left"),
         dp1([](auto& d) { d.position = DockPosition::bottom; }), true},
        {"unknown widget", inDisplay("widgets", QJsonArray{"timer", "clock", "calendar"}),
         dp1([](auto& d) { d.unknownWidgets = {"clock"}; }), false},
        {"widget not a string", inDisplay("widgets", QJsonArray{1, "timer", "calendar"}),
         [](DockPreferences&) {}, true},
        {"widgets not a list", inDisplay("widgets", "timer"),
         dp1([&](auto& d) { d.widgets = defaults.widgets; }), true},
        {"unknown theme", inDisplay("theme", "solarized"), dp1([](auto& d) { d.theme.reset(); }),
         true},
        {"missing barSize", inDisplay("barSize", QJsonValue::Undefined),
         dp1([&](auto& d) { d.barSize = defaults.barSize; }), false},
        {"size as string", inDisplay("iconSize", "48"),
         dp1([&](auto& d) { d.iconSize = defaults.iconSize; }), true},
        {"path not a string", inDisplay("appPaths", QJsonArray{QJsonValue::Null, "/a.desktop"}),
         [](DockPreferences&) {}, true},
        {"display not an object",
         [](QJsonObject& o) {
             // Adds a third entry beside the two good ones. Nothing is expected to change in the
             // preferences, because the bad entry is left out and its neighbours stay.
             QJsonObject d = o["displays"].toObject();
             d.insert("X", "bottom");
             o.insert("displays", d);
         },
         [](DockPreferences&) {}, true},
        {"displays not an object", [](QJsonObject& o) { o.insert("displays", 3); },
         [](DockPreferences& p) { p.displays.clear(); }, true},
        {"missing launchAtLogin", [](QJsonObject& o) { o.remove("launchAtLogin"); },
         [](DockPreferences& p) { p.launchAtLogin = true; }, false},
        {"null required key", [](QJsonObject& o) { o.insert("autoHide", QJsonValue::Null); },
         [](DockPreferences& p) { p.autoHide = true; }, false},
        {"city as number", [](QJsonObject& o) { o.insert("manualWeatherCity", 3); },
         [](DockPreferences& p) { p.manualWeatherCity.clear(); }, true},
        // Whoever configured displays went through setup.
        {"setup flag as number", [](QJsonObject& o) { o.insert("setupComplete", 1); },
         [](DockPreferences&) {}, true},
        {"unknown alert", inObject("pomodoroSettings", "alert", "loud"),
         [](DockPreferences& p) { p.pomodoroSettings->alert = PomodoroSettings::Alert::sound; },
         true},
        {"fractional minutes", inObject("pomodoroSettings", "focusMinutes", 2.5),
         [](DockPreferences& p) { p.pomodoroSettings->focusMinutes = 25; }, true},
        {"session without phase", inObject("pomodoroSession", "phase", QJsonValue::Undefined),
         [](DockPreferences& p) { p.pomodoroSession.reset(); }, true},
        {"deadline as string", inObject("pomodoroSession", "deadline", "tomorrow"),
         [](DockPreferences& p) { p.pomodoroSession->deadline.reset(); }, true},
        {"legacy flag as string", [](QJsonObject& o) { o.insert("timerIsRunning", "yes"); },
         [](DockPreferences& p) { p.timerIsRunning.reset(); }, true},
        {"application names not an object",
         [](QJsonObject& o) { o.insert("applicationNames", QJsonArray{"Clock"}); },
         [](DockPreferences& p) { p.applicationNames.clear(); }, true},
    };
    // The unspoilt document must read without any problem first; otherwise the single problem
    // counted for each case could come from somewhere else.
    const PreferencesJson::Reading whole = PreferencesJson::read(toJson(fullObject()));
    ASSERT_TRUE(whole.preferences);
    EXPECT_TRUE(whole.problems.isEmpty()) << whole.problems.join('\n').toStdString();
    EXPECT_FALSE(whole.losesValues);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject o = fullObject();
        c.edit(o);
        const PreferencesJson::Reading r = PreferencesJson::read(toJson(o));
        ASSERT_TRUE(r.preferences);
        // Each case starts from a copy of the clean reading, so a fix does not carry over to the
        // next case.
        DockPreferences expected = *whole.preferences;
        c.expected(expected);
        // Compared in stored form: every field, unknown entries included.
        EXPECT_EQ(PreferencesJson::encode(*r.preferences), PreferencesJson::encode(expected));
        // Exactly one: a bad value must be reported, and must not set off further reports. A
        // session without its phase is dropped whole, with its duration and deadline, and still
        // counts once.
        EXPECT_EQ(r.problems.size(), 1) << r.problems.join('\n').toStdString();
        EXPECT_EQ(r.losesValues, c.losesValues);
    }
}

TEST(PreferencesJson, AMissingSetupFlagMeansSetUpOnlyWhenDisplaysAreConfigured) {
    // An empty record for DP-1 is enough. What decides is that a display is listed, not what is
    // stored for it.
    EXPECT_TRUE(PreferencesJson::decode(R"({"displays": {"DP-1": {}}})")->setupComplete);
    EXPECT_FALSE(PreferencesJson::decode(R"({"displays": {}})")->setupComplete);
    EXPECT_FALSE(PreferencesJson::decode("{}")->setupComplete);
}

// A newer version's keys and widget names survive a round trip through this one, in the
// shapes older versions read.
// A language whose widget names differ from the English ones: what is shown follows it, what is
// stored does not.
TEST(PreferencesJson, WidgetNamesFollowTheLanguageAndStoredKeysDoNot) {
    // Puts brackets around texts of the context "Widget" and gives a null string for the rest,
    // which makes Qt go on to the next translator or the source text. A translated name can thus
    // be told from an untranslated one without a language file.
    struct Bracketing : QTranslator {
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return qstrcmp(context, "Widget") == 0 ? QStringLiteral("[%1]").arg(source) : QString();
        }
        // The base class would call itself empty here, because no translation file was loaded.
        bool isEmpty() const override { return false; }
    };
    auto language = std::make_unique<Bracketing>();
    QCoreApplication::installTranslator(language.get());
    DockDisplayPreferences display;
    display.widgets = {DockWidget::appleMusic, DockWidget::weather};
    const std::optional<QJsonObject> stored = PreferencesJson::encodeDisplay(display);
    ASSERT_TRUE(stored);
    // Written while the translator is installed, and still the plain keys: a translated name in
    // the file could not be read under another language.
    EXPECT_EQ((*stored)[QStringLiteral("widgets")].toArray(),
              QJsonArray({QStringLiteral("appleMusic"), QStringLiteral("weather")}));
    for (DockWidget widget : allDockWidgets) {
        // Goes through all widgets, so a new one is checked too. For the timer the stored key is
        // "timer" while the name shown here is "[Pomodoro]".
        EXPECT_EQ(parseDockWidget(toString(widget)), widget);
        EXPECT_EQ(widgetName(widget), QStringLiteral("[%1]").arg(widgetKind(widget).name));
    }
    // Qt does not own an installed translator. Taking it out also shows that widgetName() looks
    // the name up on each call: the next check gets the plain name, not the bracketed one from the
    // loop.
    QCoreApplication::removeTranslator(language.get());
    EXPECT_EQ(widgetName(DockWidget::timer), QStringLiteral("Pomodoro"));
}

TEST(PreferencesJson, UnknownEntriesAreWrittenBack) {
    QJsonObject o = fullObject();
    QJsonObject displays = o["displays"].toObject();
    QJsonObject dp1 = displays["DP-1"].toObject();
    // "clock" stands between two known widgets, so the test also shows what becomes of its place.
    dp1.insert("widgets", QJsonArray{"timer", "clock", "calendar"});
    displays.insert("DP-1", dp1);
    o.insert("displays", displays);
    const auto p = PreferencesJson::decode(toJson(o));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->displays["DP-1"].widgets,
              (QList<DockWidget>{DockWidget::timer, DockWidget::calendar}));

    const QJsonObject back = QJsonDocument::fromJson(*PreferencesJson::encode(*p)).object();
    // Unknown keys are kept at both levels: this one at the top, "extra" inside the display
    // record.
    EXPECT_EQ(back["unknownTopLevel"], QJsonArray({1, 2, 3}));
    const QJsonObject dp1Back = back["displays"].toObject()["DP-1"].toObject();
    EXPECT_EQ(dp1Back["extra"], 1);
    // The unknown name is kept but not its place: timer, clock, calendar is written back as timer,
    // calendar, clock.
    EXPECT_EQ(dp1Back["widgets"], QJsonArray({"timer", "calendar", "clock"}));
    EXPECT_FALSE(dp1Back.contains("lastSeen")); // never seen: no marker
}

// Not a settings document at all: nothing is read, and the error says where reading stopped
// (in characters, counted from 1) so a hand edit can be mended.
TEST(PreferencesJson, UnparsableBytesSayWhereReadingStopped) {
    const struct {
        const char* name;
        QByteArray bytes;
        int line, column;
    } cases[] = {
        {"stray comma", "{\n  \"autoHide\": false,\n}\n", 2, 20},
        {"missing value after text with umlauts",
         "{\"manualWeatherCity\": \"Z\xC3\xBCrich\", \"autoHide\": }", 1, 45},
        {"empty", "", 1, 1},
    };
    for (const auto& c : cases) {
        const PreferencesJson::Reading r = PreferencesJson::read(c.bytes);
        EXPECT_FALSE(r.preferences) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
        EXPECT_EQ(std::pair(r.line, r.column), std::pair(c.line, c.column)) << c.name;
    }
    // Each of these is valid JSON, so parsing succeeds; they are refused because the top level is
    // not an object.
    for (const char* json : {"[]", "\"settings\"", "3"}) {
        const PreferencesJson::Reading r = PreferencesJson::read(json);
        EXPECT_FALSE(r.preferences) << json;
        EXPECT_FALSE(r.error.isEmpty()) << json;
    }
}

// Whatever Ovelin writes reads back: writing stops at the limit, reading goes beyond it (older
// versions wrote without one).
TEST(PreferencesJson, EncodingStopsAtTheLimitAndEveryEncodingReadsBack) {
    DockPreferences p;
    p.displays.insert("DP-1", DockDisplayPreferences());
    // The size with an empty city already includes the key and its quotes. Each letter "a" then
    // adds exactly one byte, so filling up the difference lands on the limit.
    const qsizetype base = PreferencesJson::encode(p)->size();
    p.manualWeatherCity = QString(PreferencesJson::maxDocumentBytes - base, QLatin1Char('a'));
    const auto atLimit = PreferencesJson::encode(p);
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->size(), PreferencesJson::maxDocumentBytes);
    const auto back = PreferencesJson::decode(*atLimit);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->manualWeatherCity, p.manualWeatherCity);

    // One more byte is the smallest step past the limit. encode() must then give nothing and name
    // the reason, not write a shortened document.
    p.manualWeatherCity.append(QLatin1Char('a'));
    PreferencesJson::EncodeFailure failure{};
    EXPECT_FALSE(PreferencesJson::encode(p, &failure));
    EXPECT_EQ(failure, PreferencesJson::EncodeFailure::tooLarge);
    // The same document as an older version wrote it, without the limit, still reads.
    QJsonObject unbounded = QJsonDocument::fromJson(*atLimit).object();
    unbounded.insert("manualWeatherCity", p.manualWeatherCity);
    EXPECT_TRUE(PreferencesJson::decode(QJsonDocument(unbounded).toJson()));
}

// 10,000 displays (about 1.4 MB, as an older version could write) read whole; the document
// bounds them once it knows which are connected.
TEST(PreferencesJson, ThousandsOfDisplaysReadWhole) {
    QJsonObject displays;
    const QJsonObject record = *PreferencesJson::encodeDisplay(DockDisplayPreferences());
    for (int i = 0; i < 10000; ++i)
        displays.insert(QStringLiteral("HDMI-%1").arg(i), record);
    // Replaces the two displays of the full document, so the count below is 10,000 and not 10,002.
    QJsonObject o = fullObject();
    o.insert("displays", displays);
    const QByteArray bytes = toJson(o);
    // Without this the test could pass on a document that encode() would also have written, and
    // say nothing about reading beyond the write limit.
    ASSERT_GT(bytes.size(), PreferencesJson::maxDocumentBytes);
    const PreferencesJson::Reading r = PreferencesJson::read(bytes);
    ASSERT_TRUE(r.preferences);
    EXPECT_EQ(r.preferences->displays.size(), 10000);
    EXPECT_EQ(r.preferences->manualWeatherCity, "Tampere");
}

TEST(DisplayPreferences, ForgettingKeepsConnectedThenMostRecentlySeen) {
    DockPreferences p;
    for (int i = 0; i < 40; ++i) {
        // Pads to two digits, so that 5 gives D05 as in the lists below.
        const QString id = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
        p.displays.insert(id, DockDisplayPreferences());
        // Sightings grow with the number: D00 was seen at 1000 and is the oldest, D39 at 1039 and
        // is the newest.
        if (i != 5) // D05 was never seen (written by a version without the marker)
            p.displaysSeen.insert(id, fromUnixSeconds(1000.0 + i));
    }
    // The two oldest sightings are connected now.
    const QStringList forgotten = forgetDisplays(p, {"D00", "D01"}, 32);
    // Of the 32 places, D00 and D01 take two because they are connected. The other 30 go to the
    // most recent sightings, D10 to D39.
    EXPECT_EQ(p.displays.size(), 32);
    EXPECT_TRUE(p.displays.contains("D00") && p.displays.contains("D01"));
    // Left: D05 (never seen), then D02..D04 and D06..D09, the oldest sightings.
    EXPECT_EQ(forgotten.size(), 8);
    for (const char* id : {"D02", "D03", "D04", "D05", "D06", "D07", "D08", "D09"}) {
        EXPECT_TRUE(forgotten.contains(id)) << id;
        // The sighting goes together with the record, so markers of forgotten displays do not pile
        // up.
        EXPECT_FALSE(p.displaysSeen.contains(id)) << id;
    }
    // No display is connected in this call, yet none goes: being disconnected is no reason to
    // forget one while the count is within the bound.
    EXPECT_TRUE(forgetDisplays(p, {}, 32).isEmpty()); // within the bound: nothing
}

// Whatever a file holds, only a sane document is read: big, deep or non-UTF-8 files are not
// settings, even when Qt's parser would take them.
TEST(PreferencesJson, OversizedDeepOrNonUtf8DocumentsAreUndecodable) {
    const QByteArray valid = toJson(fullObject());
    // Shows that the document is good before it is spoilt, so that each refusal below comes from
    // the change made to it.
    ASSERT_TRUE(PreferencesJson::decode(valid));

    QJsonObject padded = fullObject();
    // The city alone is as long as the read limit, so the keys and quotes around it take the
    // document beyond.
    padded.insert("manualWeatherCity", QString(PreferencesJson::maxReadBytes, QLatin1Char('a')));
    QJsonObject justFits = fullObject();
    // The empty text puts the key and quotes into the measured size; the padding then fills
    // exactly what is left. Both measurements use the compact form, since indentation would add
    // bytes.
    justFits.insert("unknownTopLevel", "");
    const QByteArray base = QJsonDocument(justFits).toJson(QJsonDocument::Compact);
    justFits.insert("unknownTopLevel",
                    QString(PreferencesJson::maxReadBytes - base.size(), QLatin1Char('x')));
    const QByteArray atLimit = QJsonDocument(justFits).toJson(QJsonDocument::Compact);
    ASSERT_EQ(atLimit.size(), PreferencesJson::maxReadBytes);
    EXPECT_TRUE(PreferencesJson::decode(atLimit));
    const PreferencesJson::Reading tooBig = PreferencesJson::read(toJson(padded));
    EXPECT_FALSE(tooBig.preferences);
    EXPECT_TRUE(tooBig.error.contains("8 MiB")) << tooBig.error.toStdString();

    // For 64 the number is wrapped in 63 arrays, which with the top-level object makes 64 levels,
    // the deepest that is still read. One array more is refused.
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
    // After the brackets come a backslash, a quote and a brace. In JSON the first two are escaped,
    // so a depth count has to follow escapes; taking that quote for the end of the text would make
    // it count the brace.
    bracketsInText.insert("manualWeatherCity", QString(200, QLatin1Char('[')) + "\\\"{");
    EXPECT_TRUE(PreferencesJson::decode(toJson(bracketsInText)));

    QByteArray latin1 = valid;
    // In UTF-8 the byte E9 opens a sequence of three bytes, but a plain "r" follows, so the text
    // is malformed.
    latin1.replace("Tampere", "Tamp\xE9re");
    EXPECT_FALSE(PreferencesJson::decode(latin1));
    QByteArray overlong = valid;
    // C0 AF is a two-byte spelling of the slash, whose proper form is the single byte 2F. UTF-8
    // forbids such longer forms.
    overlong.replace("Tampere", "Tamp\xC0\xAFre");
    EXPECT_FALSE(PreferencesJson::decode(overlong));
    QByteArray utf8 = valid;
    // A proper two-byte letter in the same value is read, so the refusals above are about the
    // encoding and not about text beyond ASCII.
    utf8.replace("Tampere", "T\xC3\xA4mpere");
    EXPECT_TRUE(PreferencesJson::decode(utf8));
}

// JSON has no form for infinity or NaN, and Qt would write null in their place, which reads back
// as a default or as absent. encode() gives nothing instead, so the value is not lost unnoticed.
TEST(PreferencesJson, NonFiniteNumbersCannotBeWritten) {
    DockPreferences p;
    DockDisplayPreferences d;
    d.barSize = std::numeric_limits<double>::infinity();
    p.displays.insert("main", d);
    EXPECT_FALSE(PreferencesJson::encode(p));

    // A second record with the bad number at the top level, because the first one has it inside a
    // display.
    DockPreferences q;
    q.activeTimerDuration = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PreferencesJson::encode(q));
}

TEST(PreferencesJson, InstantsAreSecondsSinceTheReferenceDate) {
    DockPreferences p;
    p.activeTimerEndsAt = fromUnixSeconds(978307200.0 + 0.5); // 2001-01-01 00:00:00.5 UTC
    const QJsonObject o = QJsonDocument::fromJson(*PreferencesJson::encode(p)).object();
    // The stored number is the Unix time less 978307200, so 978307200.5 becomes 0.5. Another
    // starting point would shift each deadline already stored.
    EXPECT_DOUBLE_EQ(o["activeTimerEndsAt"].toDouble(), 0.5);
}
