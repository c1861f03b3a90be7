/*
 * Checks what the bar's widget tiles say, how they are laid out and what they repaint. Tables of
 * inputs and expected strings exercise the free text functions, which take their values, and where
 * needed the date and locale, as arguments. The fixture tests build real tiles on a model with
 * fake samplers, events and clock, change the model or click, then read back tooltips, lines,
 * geometry or pixels. Default locale and installed translator are process-wide state, so the tests
 * that change them put them back at their end. Animations run on a hand-driven frame clock and do
 * not depend on real time.
 */
#include "BarTestSupport.h"

#include "bar/Buttons.h"
#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "bar/WidgetTileView.h"
#include "model/WeatherAppearance.h"
#include "services/WeatherService.h"

#include <QDateTime>
#include <QLocale>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

using namespace tiletext;

// The table sits on the edges of the code ranges: 57 is still drizzle and 58 is not, 82 is rain
// and 83 is not. Gaps inside a family count too, so 46 between the two fog codes gets the
// fallback, as do negative codes and those past 99. The fallback pairs the label "Weather" with
// the partly cloudy symbol.
TEST(WeatherAppearanceTest, CodesMapToLabelAndSymbol) {
    struct Case {
        std::int64_t code;
        const char* label;
        Symbol symbol;
    };
    const Case cases[] = {
        {0, "Clear", Symbol::clear},
        {1, "Partly cloudy", Symbol::partlyCloudy},
        {2, "Partly cloudy", Symbol::partlyCloudy},
        {3, "Overcast", Symbol::overcast},
        {45, "Fog", Symbol::fog},
        {48, "Fog", Symbol::fog},
        {46, "Weather", Symbol::partlyCloudy},
        {51, "Drizzle", Symbol::drizzle},
        {57, "Drizzle", Symbol::drizzle},
        {58, "Weather", Symbol::partlyCloudy},
        {61, "Rain", Symbol::rain},
        {67, "Rain", Symbol::rain},
        {80, "Rain", Symbol::rain},
        {82, "Rain", Symbol::rain},
        {83, "Weather", Symbol::partlyCloudy},
        {71, "Snow", Symbol::snow},
        {77, "Snow", Symbol::snow},
        {85, "Snow", Symbol::snow},
        {86, "Snow", Symbol::snow},
        {95, "Storm", Symbol::storm},
        {99, "Storm", Symbol::storm},
        {100, "Weather", Symbol::partlyCloudy},
        {-1, "Weather", Symbol::partlyCloudy},
        {4, "Weather", Symbol::partlyCloudy},
    };
    for (const Case& c : cases) {
        // The loop has one set of expectations for many rows, so the trace puts the failing code
        // in the message.
        SCOPED_TRACE(c.code);
        const WeatherAppearance a = weatherAppearance(c.code);
        EXPECT_EQ(a.label, QString::fromUtf8(c.label));
        EXPECT_EQ(a.symbol, c.symbol);
    }
}

// Rounding up comes before the split into units: 59.2 becomes 60 seconds and reads "1:00", and
// 3599.5 becomes 3600 and already reads as an hour. So "0:00" does not appear while time is left
// (0.1 gives "0:01"), and a negative remainder is held at zero.
TEST(TileTextTest, TimerTextRoundsUpAndSwitchesToHours) {
    struct Case {
        double remaining;
        const char* text;
    };
    // 3725 is 3600 + 2 * 60 + 5, which shows that minutes get a leading zero once an hour stands
    // before them; below an hour they do not, as in "0:07".
    const Case cases[] = {{1500, "25:00"},   {59.2, "1:00"},    {7, "0:07"},
                          {0.1, "0:01"},     {-3, "0:00"},      {3599.5, "1:00:00"},
                          {3600, "1:00:00"}, {3725, "1:02:05"}, {1499.01, "25:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(timerText(timerSeconds(c.remaining)), QString::fromUtf8(c.text));
    }
    // The spoken form starts from the same rounded seconds, so 59.2 is one whole minute. The unit
    // words follow their number: "1 minute" but "0 seconds".
    EXPECT_EQ(timerRingText("Focus", timerSeconds(59.2)),
              QStringLiteral("Focus, 1 minute 0 seconds remaining"));
    // 1499 is 24 * 60 + 59, one second short of the full session.
    EXPECT_EQ(timerRingText("Focus", 1499),
              QStringLiteral("Focus, 24 minutes 59 seconds remaining"));
}

// After a rest (no bar showed the meters) the CPU figure is an average since the last sample
// before it, and the tooltip says so; within the meters' rhythm it does not.
TEST(TileTextTest, ActivityToolTipSaysSinceWhenAfterARest) {
    const Instant now = fromUnixSeconds(1'800'000'000);
    // Figures are cut, not rounded: 12.7 gives 12%, and 3.5 * 1024 bytes give 3 KB/s.
    const QString usual = "Activity: CPU 12%, RAM 40%, 3 KB/s";
    // Without an earlier sample time there is no span to name, so the plain wording is used.
    EXPECT_EQ(tiletext::activityToolTip(12.7, 40.2, 3.5 * 1024, std::nullopt, now), usual);
    // Five seconds lie within the meters' rhythm, so this gap also keeps the plain wording.
    EXPECT_EQ(tiletext::activityToolTip(12.7, 40.2, 3.5 * 1024, now - Seconds(5), now), usual);
    const Instant since = now - Seconds(3600);
    // The expected clock time is built from the same instant in the machine's own time zone and
    // default locale, so the test holds wherever it runs. A fixed string would tie it to one zone.
    const QString at = QLocale().toString(
        QDateTime::fromSecsSinceEpoch(qint64(since.time_since_epoch().count())).time(),
        QLocale::ShortFormat);
    EXPECT_EQ(tiletext::activityToolTip(12.7, 40.2, 3.5 * 1024, since, now),
              QString("Activity: CPU 12% (average since %1), RAM 40%, 3 KB/s").arg(at));
}

TEST(TileTextTest, TemperatureRoundsHalvesAwayFromZero) {
    // The C locale gives a plain hyphen as minus sign and Latin digits, which the literals below
    // rely on.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(temperatureText(21.5), QStringLiteral("22°"));
    // Halves move away from zero on both sides: 21.5 goes up to 22, -2.5 goes down to -3.
    EXPECT_EQ(temperatureText(-2.5), QStringLiteral("-3°"));
    // A small negative value rounds to zero and must drop its sign; "-0°" would be wrong.
    EXPECT_EQ(temperatureText(-0.4), QStringLiteral("0°"));
    // The default locale belongs to the whole process, so it is put back for tests that run later.
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached.
    QLocale::setDefault(QLocale::system());
}

// Each weather state: what the tile shows and what its tooltip explains.
TEST(TileTextTest, WeatherStatesNameTheFailureTheRetryAndTheReadingsAge) {
    QLocale::setDefault(QLocale::c());
    // 11.6 shows as "12°" and code 61 as "Rain" in the rows that have a reading.
    const WeatherReading rain{11.6, 61};
    struct Case {
        const char* name;
        // An empty reading makes the value line fall back to the word "Weather", and the tooltip
        // then gives the status in place of a temperature.
        std::optional<WeatherReading> reading;
        // Age of the reading in seconds. It goes into the tooltip in the largest fitting unit,
        // rounded down: 2 * 3600 + 5 reads "2 h ago".
        std::optional<double> age;
        WeatherStatus status;
        // Seconds until the next attempt, empty when no retry is due. It is rounded up, so 24.2
        // reads "25 s" and 90 reads "2 min".
        std::optional<double> retryIn;
        const char* value;
        const char* detail;
        const char* toolTip;
    };
    // Some rows pass a value that must not show: the current reading has an age and a retry time
    // but its tooltip names neither, and the unknown city and missing city rows have a retry of 20
    // while their texts tell the user what to set instead.
    const Case cases[] = {
        {"current reading", rain, 30, WeatherStatus::current, 25, "12°", "Rain",
         "Weather: 12° Rain"},
        {"offline with an old reading", rain, 2 * 3600 + 5, WeatherStatus::offline, 24.2, "12°",
         "Offline",
         "Weather: 12° Rain, 2 h ago\nOffline: the weather service could not be reached. Trying "
         "again in 25 s."},
        {"service error with a reading", rain, 7 * 60, WeatherStatus::serviceError, 90, "12°",
         "Service error",
         "Weather: 12° Rain, 7 min ago\nThe weather service sent no usable answer. Trying again "
         "in 2 min."},
        {"offline, never loaded",
         {},
         {},
         WeatherStatus::offline,
         3,
         "Weather",
         "Offline",
         "Weather: Offline: the weather service could not be reached. Trying again in 3 s."},
        {"offline, timer not running",
         {},
         {},
         WeatherStatus::offline,
         {},
         "Weather",
         "Offline",
         "Weather: Offline: the weather service could not be reached."},
        {"unknown city",
         {},
         {},
         WeatherStatus::cityNotFound,
         20,
         "Weather",
         "City not found",
         "Weather: City not found: check the fallback city in Settings, Appearance."},
        {"no city yet",
         {},
         {},
         WeatherStatus::needCity,
         20,
         "Weather",
         "No city set",
         "Weather: No location: set a fallback city in Settings, Appearance, or allow location "
         "access."},
        {"no location",
         {},
         {},
         WeatherStatus::locationUnavailable,
         {},
         "Weather",
         "No location",
         "Weather: Location unavailable: set a fallback city in Settings, Appearance."},
        {"before the first load",
         {},
         {},
         WeatherStatus::unavailable,
         10,
         "Weather",
         "Unavailable",
         "Weather: Unavailable. Trying again in 10 s."},
        {"days old",
         rain,
         3 * 86400,
         WeatherStatus::offline,
         {},
         "12°",
         "Offline",
         "Weather: 12° Rain, 3 days ago\nOffline: the weather service could not be reached."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No time of reading is passed here, so the detail line is the bare status; the checks
        // after the loop add that time.
        const WeatherTexts t = weatherTexts(c.reading, c.age, c.status, c.retryIn);
        EXPECT_EQ(t.value, QString::fromUtf8(c.value));
        EXPECT_EQ(t.detail, QString::fromUtf8(c.detail));
        EXPECT_EQ(t.toolTip, QString::fromUtf8(c.toolTip));
    }
    // Offline, the tile keeps when the reading it shows was taken: its time today, else its date.
    const QDate today(2026, 3, 10);
    // Picks up the default set at the top of the test, so the expected times and dates are in the
    // C locale.
    const QLocale locale;
    // Both the reading's time and the current date are passed in, so the choice between time and
    // date does not depend on the day the test runs. Same day, hence the time.
    EXPECT_EQ(
        weatherTexts(rain, 7200, WeatherStatus::offline, 25, QDateTime(today, QTime(14, 5)), today)
            .detail,
        "Offline \u00B7 " + locale.toString(QTime(14, 5), QLocale::ShortFormat));
    // Three days back a clock time alone would mislead, so the date takes its place.
    EXPECT_EQ(weatherTexts(rain, 3 * 86400, WeatherStatus::serviceError, {},
                           QDateTime(today.addDays(-3), QTime(9, 0)), today)
                  .detail,
              "Service error \u00B7 " + locale.toString(today.addDays(-3), QLocale::ShortFormat));
    EXPECT_EQ(
        weatherTexts(rain, 30, WeatherStatus::current, 25, QDateTime(today, QTime(14, 5)), today)
            .detail,
        "Rain"); // a current reading needs no time
    // 59 and 60 lie on either side of the first step, from "just now" to whole minutes.
    EXPECT_EQ(ageText(59), "just now");
    EXPECT_EQ(ageText(60), "1 min ago");
    // 47 * 3600 + 3599 is one second short of 48 hours: it still counts in hours, and the
    // unfinished hour is dropped.
    EXPECT_EQ(ageText(47 * 3600 + 3599), "47 h ago");
    QLocale::setDefault(QLocale::system());
}

// Each state of an agenda tile, worded by the tile: its two lines, the tooltip and what a
// screen reader says (and, without access, what to do).
TEST(TileTextTest, AgendaTextsFollowTheTilesState) {
    // A fixed locale with a 24-hour clock makes the literal "09:05" below valid on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Shared tail of the two "not set up" tooltips; the rows put the widget's name in front of it.
    const QString install =
        " unavailable: Evolution Data Server is not installed or not running. Install "
        "evolution-data-server (and dbus-user-session), then click to check again.";
    const QDateTime nine(QDate(2026, 3, 10), QTime(9, 5));
    struct Case {
        const char* name;
        DockWidget widget;
        // The fields are the access flag, the state, then title and start where there is one. An
        // empty summary stands for access that has not been asked for.
        EventSummary summary;
        // What is drawn and what is spoken are kept apart: without access the spoken detail
        // repeats the call to action, with access it is empty because the spoken text already says
        // everything.
        QString line, detail, toolTip, spoken, spokenDetail;
    };
    // The access flag and the state vary separately. With access granted but nothing read yet, the
    // line still says "Access needed", yet the detail is the widget's name, since there is nothing
    // left to allow. An event with an empty title is called "Event", and a reminder without a time
    // shows "Reminders" on its second line.
    const Case cases[] = {
        {"calendar, not asked",
         DockWidget::calendar,
         {},
         "Access needed",
         "Allow calendar access",
         "Calendar permission needed",
         "Calendar: Access needed",
         "Allow calendar access"},
        {"reminders, denied",
         DockWidget::reminders,
         {false, AgendaState::denied},
         "Access denied",
         "Allow reminders access",
         "Reminders access denied",
         "Reminders: Access denied",
         "Allow reminders access"},
        {"calendar, nothing to ask",
         DockWidget::calendar,
         {false, AgendaState::unavailable},
         "Not set up",
         "Click for help",
         "Calendar" + install,
         "Calendar: Not set up",
         "Click for help"},
        {"reminders, nothing to ask",
         DockWidget::reminders,
         {false, AgendaState::unavailable},
         "Not set up",
         "Click for help",
         "Reminders" + install,
         "Reminders: Not set up",
         "Click for help"},
        {"granted, not read yet",
         DockWidget::calendar,
         {true, AgendaState::permissionNeeded},
         "Access needed",
         "Calendar",
         "Calendar permission needed",
         "Calendar: Access needed",
         ""},
        {"calendar, empty",
         DockWidget::calendar,
         {true, AgendaState::empty},
         "No upcoming events",
         "Calendar",
         "No upcoming events",
         "Calendar: No upcoming events",
         ""},
        {"reminders, empty",
         DockWidget::reminders,
         {true, AgendaState::empty},
         "No reminders",
         "Reminders",
         "No reminders",
         "Reminders: No reminders",
         ""},
        {"next event",
         DockWidget::calendar,
         {true, AgendaState::next, "Standup", nine},
         "Standup",
         "09:05",
         "Standup \u00B7 09:05",
         "Next event: Standup, 09:05",
         ""},
        {"untitled event",
         DockWidget::calendar,
         {true, AgendaState::next, "", nine},
         "Event",
         "09:05",
         "Event \u00B7 09:05",
         "Next event: Event, 09:05",
         ""},
        {"next reminder",
         DockWidget::reminders,
         {true, AgendaState::next, "Pay rent"},
         "Pay rent",
         "Reminders",
         "Pay rent",
         "Next reminder: Pay rent",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AgendaTexts t = agendaTexts(c.widget, c.summary);
        EXPECT_EQ(t.line, c.line);
        EXPECT_EQ(t.detail, c.detail);
        EXPECT_EQ(t.toolTip, c.toolTip);
        EXPECT_EQ(t.spoken, c.spoken);
        EXPECT_EQ(t.spokenDetail, c.spokenDetail);
    }
    QLocale::setDefault(QLocale::system());
}

// The same readings under three locales: the clock (24-hour or 12-hour), the digits, the minus
// sign and the decimal separator come from the locale, never from a fixed pattern.
TEST(TileTextTest, TimesNumbersAndTemperaturesFollowTheLocale) {
    // Half past two in the afternoon tells a 12-hour clock from a 24-hour one; a morning time
    // could look alike in both.
    const QDateTime start(QDate(2026, 3, 10), QTime(14, 30));
    const EventSummary next{true, AgendaState::next, "Standup", start};
    // -3.6 needs both rounding, to -4, and a minus sign, which the Arabic row writes with its own
    // characters.
    const WeatherReading frost{-3.6, 71};
    struct Case {
        const char* locale;
        const char* eventTime;
        const char* temperature;
        const char* meter;
        const char* slowRate;
        const char* fastRate;
        const char* timer;
        const char* cappedBadge; // an application's badge past 99
    };
    // The Arabic row is written in escapes so that the direction mark before the minus sign and
    // the separate digits stay visible in the source. Unit names such as "KB/s" are the same in
    // the three rows; the digits and separators around them are not.
    const Case cases[] = {
        {"en_US", "2:30 PM", "-4°", "CPU 12%", "3 KB/s", "1.5 MB/s", "1:02:05", "99+"},
        {"de_DE", "14:30", "-4°", "CPU 12%", "3 KB/s", "1,5 MB/s", "1:02:05", "99+"},
        {"ar_EG", "\u0662:\u0663\u0660 \u0645", "\u061c-\u0664°", "CPU \u0661\u0662%",
         "\u0663 KB/s", "\u0661\u066b\u0665 MB/s", "\u0661:\u0660\u0662:\u0660\u0665",
         "\u0669\u0669+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is handed to each function and the default is left alone, so nothing has to
        // be restored here.
        const QLocale locale{QString::fromLatin1(c.locale)};
        const QString time = QString::fromUtf8(c.eventTime);
        const AgendaTexts agenda = agendaTexts(DockWidget::calendar, next, locale);
        EXPECT_EQ(agenda.detail, time);
        EXPECT_EQ(agenda.toolTip, "Standup \u00B7 " + time);
        // The reading was taken on the same date that is passed as today, so the detail ends in a
        // clock time.
        const WeatherTexts weather =
            weatherTexts(frost, 600, WeatherStatus::offline, {}, start, start.date(), locale);
        EXPECT_EQ(weather.value, QString::fromUtf8(c.temperature));
        EXPECT_EQ(weather.detail, "Offline \u00B7 " + time); // when the kept reading was taken
        // Meters cut their figure, so 12.9 is 12, while the temperature above is rounded.
        EXPECT_EQ(meterText("CPU", 12.9, locale), QString::fromUtf8(c.meter));
        EXPECT_EQ(rateText(3.5 * 1024, locale), QString::fromUtf8(c.slowRate));
        // From the megabyte range on the rate keeps one decimal, which brings the locale's
        // separator into play; 3.5 KB/s above is cut to a whole number.
        EXPECT_EQ(rateText(1.5 * 1024 * 1024, locale), QString::fromUtf8(c.fastRate));
        EXPECT_EQ(timerText(3725, locale), QString::fromUtf8(c.timer));
        EXPECT_EQ(badgeText(100, locale), QString::fromUtf8(c.cappedBadge));
    }
    // 99 is the largest count written out; the cap with its plus sign starts at 100, as in the
    // table.
    EXPECT_EQ(badgeText(99, QLocale::c()), "99"); // still whole
}

// What a screen reader says, from the values a tile draws.
TEST(TileTextTest, SpokenTextsSayStateCountsAndWhatIsShown) {
    namespace sp = tiletext::spoken;
    // Empty parts leave no stray comma: an application without windows stops at "running", and an
    // empty badge says nothing. Progress is rounded and capped, so 0.404 is 40 % and 1.5 is 100 %.
    // The dot between title and time becomes a comma for speech. Music without an artist drops
    // both the "by" part and the playing state. The timer's two flags are running and paused; with
    // neither set it is stopped.
    const std::pair<QString, QString> cases[] = {
        {sp::application("Files", false, 0), "Files"},
        {sp::application("Files", true, 0), "Files, running"},
        {sp::application("Files", true, 1), "Files, running, 1 window"},
        {sp::application("Files", true, 2), "Files, running, 2 windows"},
        {sp::badge({}, std::nullopt, false), ""},
        {sp::badge("99+", 0.404, true), "99+ new, 40 % done, needs attention"},
        {sp::badge({}, 1.5, false), "100 % done"},
        {sp::weather(true, QStringLiteral("-4\u00B0"), "Snow"), "Weather: -4\u00B0, Snow"},
        {sp::weather(false, "Weather", "Offline"), "Weather: Offline"},
        {sp::agenda(DockWidget::calendar, true, QStringLiteral("Standup \u00B7 14:30")),
         "Next event: Standup, 14:30"},
        {sp::agenda(DockWidget::reminders, true, "Call Mum"), "Next reminder: Call Mum"},
        {sp::agenda(DockWidget::calendar, false, "Access needed"), "Calendar: Access needed"},
        {sp::music("Spotify", "Polar Night", QStringLiteral("Ice Choir"), true),
         "Spotify: Polar Night by Ice Choir, playing"},
        {sp::music("Spotify", "Polar Night", QStringLiteral("Ice Choir"), false),
         "Spotify: Polar Night by Ice Choir, paused"},
        {sp::music("Spotify", "Not playing", std::nullopt, false), "Spotify: Not playing"},
        {sp::timer("Focus", 1500, false, false), "Focus timer 25:00, stopped"},
        {sp::timer("Break", 299, true, false), "Break timer 4:59, running"},
        {sp::timer("Focus", 61, false, true), "Focus timer 1:01, paused"},
        {sp::activity(12.9, 48.1), "CPU 12 %, memory 48 %"},
    };
    for (const auto& [said, expected] : cases)
        EXPECT_EQ(said, expected);
}

TEST(TileTextTest, MeterSegmentsLightUpToTheValue) {
    // 37.9 % on ten segments: three full, the fourth partly, the rest dim.
    const double expected[] = {1, 1, 1, 0.8215, 0.15, 0.15, 0.15, 0.15, 0.15, 0.15};
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(segmentOpacity(37.9, i, 10), expected[i], 1e-9) << i;
    // Index 4 is the last of five, so a full meter must light it completely, with no rounding gap.
    EXPECT_DOUBLE_EQ(segmentOpacity(100, 4, 5), 1);
    EXPECT_DOUBLE_EQ(segmentOpacity(0, 0, 5), 0.15);
    // Not-a-number must draw as an empty meter; passed on, it would give an opacity that cannot be
    // painted.
    EXPECT_DOUBLE_EQ(segmentOpacity(std::nan(""), 0, 5), 0.15);
}

// Gives each test a fresh model, animator and tile factory. Tiles refer to the model and the
// animator, so they must be gone before the fixture is; as locals of the test body they are.
class WidgetTileTest : public testing::Test {
protected:
    BarModel env;
    // With a manual clock no frame arrives by itself, so a tile's animations cannot change a
    // picture between two grabs.
    Animator animator{std::make_unique<ManualFrameClock>()};

    // Builds a tile as on a horizontal bar, 116 by 58, in the graphite theme. It has no parent, so
    // the returned pointer is its sole owner. The first argument of setLook() is true for a
    // vertical bar.
    std::unique_ptr<WidgetTileView> tile(DockWidget w) {
        std::unique_ptr<WidgetTileView> t(createWidgetTile(w, *env.model, animator, nullptr));
        t->resize(116, 58);
        t->setLook(false, palette(DockTheme::graphite), Qt::white);
        return t;
    }
    static QString nameOf(std::optional<Symbol> symbol) {
        // A button without a symbol is treated as home, which has no case below and so comes out
        // as "other".
        switch (symbol.value_or(Symbol::home)) {
        case Symbol::play:
            return QStringLiteral("play");
        case Symbol::pause:
            return QStringLiteral("pause");
        case Symbol::reset:
            return QStringLiteral("reset");
        case Symbol::previous:
            return QStringLiteral("previous");
        case Symbol::next:
            return QStringLiteral("next");
        default:
            return QStringLiteral("other");
        }
    }
    // Joins tooltip and symbol into one string per button, in the order of actions(), so one
    // comparison catches a label and a picture that disagree.
    static QStringList titles(const WidgetTileView& t) {
        QStringList out;
        for (SymbolButton* b : t.actions())
            out << b->toolTip() + "|" + nameOf(b->symbol());
        return out;
    }
};

// The rounded fill and edge are kept between paints: a new look or size must still show.
TEST_F(WidgetTileTest, BackgroundFollowsTheLookAndTheSize) {
    auto t = tile(DockWidget::activity);
    // Takes a new picture at each call. Half way down, a column near the edge is clear of the
    // rounded corners.
    const auto fillAt = [&](int x) { return t->grab().toImage().pixelColor(x, t->height() / 2); };
    const auto widgetFill = [](DockTheme theme) {
        // The palette holds the colour as hex digits without the leading hash that QColor expects.
        return QColor(u'#' + QString::fromLatin1(palette(theme).widget));
    };
    // If both themes had the same fill, a stale background would pass the checks below.
    ASSERT_NE(widgetFill(DockTheme::graphite), widgetFill(DockTheme::lagoon));
    // Comparing rgb() looks at the 8-bit channels; comparing QColor objects could fail on alpha or
    // finer precision that the picture does not keep.
    EXPECT_EQ(fillAt(4).rgb(), widgetFill(DockTheme::graphite).rgb());

    t->setLook(false, palette(DockTheme::lagoon), Qt::white);
    EXPECT_EQ(fillAt(4).rgb(), widgetFill(DockTheme::lagoon).rgb());

    t->resize(180, 58);
    // Column 175 did not exist at the old width of 116, so a background kept from before the
    // resize cannot cover it.
    EXPECT_EQ(fillAt(175).rgb(), widgetFill(DockTheme::lagoon).rgb());
}

TEST_F(WidgetTileTest, TimerButtonsFollowTheSession) {
    auto t = tile(DockWidget::timer);
    EXPECT_EQ(titles(*t), (QStringList{"Start Focus|play", "Reset Focus|reset"}));
    EXPECT_EQ(t->ringText(), QStringLiteral("Focus, 25 minutes 0 seconds remaining"));

    // The list is read again for each click instead of keeping a button pointer, so the test does
    // not depend on the tile keeping the same button objects.
    QTest::mouseClick(t->actions()[0], Qt::LeftButton, {}, t->actions()[0]->rect().center());
    // The session lives in the model's preferences; the click has to reach them and not just
    // change the button.
    EXPECT_TRUE(env.model->preferences().resolvedPomodoroSession().isRunning());
    EXPECT_EQ(titles(*t)[0], QStringLiteral("Pause Focus|pause"));

    QTest::mouseClick(t->actions()[0], Qt::LeftButton, {}, t->actions()[0]->rect().center());
    // A paused session offers "Resume", not "Start": the label depends on whether a session has
    // begun, not just on whether it is running.
    EXPECT_EQ(titles(*t)[0], QStringLiteral("Resume Focus|play"));
    EXPECT_EQ(t->actions()[0]->accessibleName(), QStringLiteral("Resume Focus"));

    // Reset is clicked while paused, and the label going back to "Start" shows that the begun
    // session was dropped.
    QTest::mouseClick(t->actions()[1], Qt::LeftButton, {}, t->actions()[1]->rect().center());
    EXPECT_EQ(titles(*t)[0], QStringLiteral("Start Focus|play"));
}

TEST_F(WidgetTileTest, MusicTileFollowsThePlayback) {
    auto t = tile(DockWidget::music);
    MusicPlayback pb;
    pb.title = "Song";
    pb.artist = "Artist";
    pb.isPlaying = true;
    // The tile already exists when the playback changes, so this checks that it follows the model
    // without being rebuilt.
    env.model->updatePlayback(MusicPlayer::spotify, pb);
    EXPECT_EQ(t->toolTip(), QStringLiteral("Spotify \u00B7 Song \u00B7 Artist"));
    // Play and pause share the middle button, index 1, between previous and next.
    EXPECT_EQ(titles(*t)[1], QStringLiteral("Pause|pause"));
}

TEST_F(WidgetTileTest, MusicWithoutPlaybackShowsNotPlaying) {
    auto t = tile(DockWidget::appleMusic);
    EXPECT_EQ(t->toolTip(), QStringLiteral("Apple Music \u00B7 Not playing"));
    EXPECT_EQ(t->accessibleName(), QStringLiteral("Apple Music: Not playing"));
    EXPECT_EQ(titles(*t), (QStringList{"Previous track|previous", "Play|play", "Next track|next"}));
}

TEST_F(WidgetTileTest, TooltipsOfWeatherActivityAndAgenda) {
    // 54.7 comes out as 54%, cut like the other meters. The refresh comes before the tile is made,
    // so the tooltip must take in values that are already there.
    env.samplers.memory = 54.7;
    env.model->refreshSystemMetrics();
    EXPECT_EQ(tile(DockWidget::activity)->toolTip(),
              QStringLiteral("Activity: CPU 0%, RAM 54%, 0 KB/s"));
    // Without a reading the status stays whole in the tooltip.
    EXPECT_EQ(tile(DockWidget::weather)->toolTip(), QStringLiteral("Weather: Unavailable."));
    EXPECT_EQ(tile(DockWidget::calendar)->toolTip(), "Calendar permission needed");
}

// Stands for any other language: every text comes back in brackets.
class BracketTranslator : public QTranslator {
public:
    // An empty source gives a null string, which Qt takes as "no translation", so empty texts do
    // not turn into a pair of brackets.
    QString translate(const char*, const char* source, const char*, int) const override {
        return source && *source ? QStringLiteral("[%1]").arg(QString::fromUtf8(source))
                                 : QString();
    }
    // With no file loaded a translator counts as empty, and Qt reports installing an empty one as
    // a failure. This override makes it count as having texts.
    bool isEmpty() const override { return false; }
};

// With every text translated the tiles still know where they stand: no shown text is read back
// to find a state (a tile comparing its status against English words would show the long form
// or take a status for a reading).
TEST_F(WidgetTileTest, TranslatedTextsKeepEveryTilesState) {
    BracketTranslator translator;
    // Installed before the tiles are made, so that texts set while they are built are translated
    // too.
    QCoreApplication::installTranslator(&translator);
    auto calendar = tile(DockWidget::calendar);
    // The lines depend on font and width, so the tile is drawn once before they are read.
    calendar->grab();
    EXPECT_EQ(calendar->readoutLines().join(' '), "[Access needed] [Allow calendar access]");
    EXPECT_EQ(calendar->toolTip(), "[Calendar permission needed]");
    // The nested brackets show two translations: the inner status was translated first, then
    // placed in a sentence that is itself translated.
    EXPECT_EQ(calendar->accessibleName(), "[Calendar: [Access needed]]");

    auto weather = tile(DockWidget::weather);
    weather->grab();
    EXPECT_EQ(weather->readoutLines().join(' '), "[Weather] [Unavailable]");
    EXPECT_EQ(weather->accessibleName(), "[[Weather]: [Unavailable]]");
    const WeatherTexts offline = weatherTexts(WeatherReading{3, 0}, 60, WeatherStatus::offline, {});
    EXPECT_EQ(offline.detail, "[Offline]");
    // The degree pattern is translatable as well, so a language can place the sign its own way.
    EXPECT_EQ(offline.value, "[3°]");
    // Whether there is a reading is passed as a flag; it could not be told from the bracketed
    // texts.
    EXPECT_EQ(tiletext::spoken::weather(true, offline.value, offline.detail),
              "[Weather: [3°], [Offline]]");
    // The translator serves the whole application, and other tests here compare with plain
    // English.
    QCoreApplication::removeTranslator(&translator);
}

// The smallest rectangle holding the pixels that pass, inside the tile's edge.
template <typename Pass> QRect pixelBounds(const QImage& image, Pass pass) {
    // Starts as a null rectangle, which the union ignores, so the first hit sets the bounds. With
    // no hit it stays invalid, and callers can test for that.
    QRect bounds;
    // Skips three rows and six columns at each side, so the tile's edge line and what lies outside
    // it are not taken for content.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 6; x < image.width() - 6; ++x)
            if (pass(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Reflects a rectangle in a strip of the given width: x 10 and width 20 in 116 become x 86.
// Applied twice it gives the original back.
QRect mirroredIn(const QRect& r, int width) {
    return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
}

// Under a right-to-left language a horizontal bar's tile mirrors its inside: the symbol moves to
// the other end, unmirrored (a sun is a sun), and the text aligns to its reading side; child
// buttons and the ring move too, the music row keeping its order as media controls do.
TEST_F(WidgetTileTest, RightToLeftMirrorsEachTilesInside) {
    const auto grabbed = [&](DockWidget w, Qt::LayoutDirection direction) {
        auto t = tile(w);
        t->setLayoutDirection(direction);
        // std::move() is just a cast here; the pointer is moved inside make_pair(), after the
        // picture has been taken, so the order in which the arguments are evaluated does not
        // matter.
        return std::make_pair(t->grab().toImage(), std::move(t));
    };
    const int width = 116;
    // The weather symbol: accent pixels (warm, never white text); the text: near-white pixels.
    const auto symbolPixel = [](const QColor& c) {
        // White has equal channels, and 255 is not below 0.8 * 255, so text pixels cannot pass as
        // symbol pixels.
        return c.red() > 150 && c.blue() < 0.8 * c.red() && c.green() > 90;
    };
    const auto textPixel = [](const QColor& c) {
        return c.red() > 200 && c.green() > 200 && c.blue() > 200;
    };
    const auto [ltr, ltrTile] = grabbed(DockWidget::weather, Qt::LeftToRight);
    const auto [rtl, rtlTile] = grabbed(DockWidget::weather, Qt::RightToLeft);
    const QRect symbol = pixelBounds(ltr, symbolPixel);
    // An assertion, because with no symbol found the positions and the copied pictures below would
    // mean nothing.
    ASSERT_TRUE(symbol.isValid());
    ASSERT_LT(symbol.right(), width / 2); // the symbol leads on the left
    const QRect rtlSymbol = pixelBounds(rtl, symbolPixel);
    ASSERT_TRUE(rtlSymbol.isValid());
    EXPECT_GT(rtlSymbol.left(), width / 2);
    // Moved, not flipped (a symbol's inked part need not be centred in its square, so the gap
    // to the edge may differ by its margin).
    EXPECT_EQ(rtl.copy(rtlSymbol), ltr.copy(symbol));
    // right() is the last column inside the rectangle, hence the extra 1: this compares the free
    // columns to the right of the mirrored symbol with those to the left of the original.
    EXPECT_NEAR(width - 1 - rtlSymbol.right(), symbol.left(), 3);
    const QRect text = pixelBounds(ltr, textPixel);
    const QRect rtlText = pixelBounds(rtl, textPixel);
    ASSERT_TRUE(text.isValid() && rtlText.isValid());
    // Separates text and symbol completely in the left-to-right picture; the next line asks for
    // the same in reverse order.
    EXPECT_GT(text.left(), symbol.right());
    EXPECT_LT(rtlText.right(), rtlSymbol.left());
    // Each text starts at the same distance from its symbol, on its reading side.
    EXPECT_NEAR(rtlSymbol.left() - rtlText.right(), text.left() - symbol.right(), 3);

    // Children: the timer's ring and buttons swap ends; the music row moves as a block.
    for (DockWidget w : {DockWidget::timer, DockWidget::music}) {
        SCOPED_TRACE(tileName(w).toStdString());
        const auto [ltrImage, left] = grabbed(w, Qt::LeftToRight);
        const auto [rtlImage, right] = grabbed(w, Qt::RightToLeft);
        // Buttons are matched by index, so actions() must list them in the same order in both
        // directions, wherever they stand.
        const QList<SymbolButton*> a = left->actions(), b = right->actions();
        // Stops here on a mismatch, since the loops below index both lists by the first one's
        // size.
        ASSERT_EQ(a.size(), b.size());
        if (w == DockWidget::timer) {
            for (qsizetype i = 0; i < a.size(); ++i)
                EXPECT_EQ(b[i]->geometry(), mirroredIn(a[i]->geometry(), width));
            // Finds the ring as the first direct child that is not a button. Without such a child
            // it returns an empty rectangle, whose mirror image starts at 116 instead of 0, so a
            // missing ring fails the comparison.
            const auto ring = [](const WidgetTileView& t) {
                for (QWidget* child : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (!qobject_cast<SymbolButton*>(child))
                        return child->geometry();
                return QRect();
            };
            EXPECT_EQ(ring(*right), mirroredIn(ring(*left), width));
        } else {
            // First and last button together span the row. The shift takes the row as a whole to
            // its mirrored place: a row at x 50 with width 60 would go to x 6, a shift of -44.
            const QRect row = a.first()->geometry() | a.last()->geometry();
            const int shift = mirroredIn(row, width).left() - row.left();
            for (qsizetype i = 0; i < a.size(); ++i)
                EXPECT_EQ(b[i]->geometry(), a[i]->geometry().translated(shift, 0));
            EXPECT_LT(b.first()->geometry().left(), width / 2);
        }
    }

    // A side bar's column is centred: nothing to mirror.
    auto side = tile(DockWidget::weather);
    // Turns the fixture's horizontal tile into a side bar's: vertical look, then width and height
    // exchanged.
    side->setLook(true, palette(DockTheme::graphite), Qt::white);
    side->resize(58, 116);
    const QImage sideLtr = side->grab().toImage();
    side->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(pixelBounds(side->grab().toImage(), symbolPixel), pixelBounds(sideLtr, symbolPixel));
}

// A side bar's tiles are narrow: what the default widgets say is broken over lines, not cut to
// a word, and a tile that must cut still says all of it in its tooltip.
TEST_F(WidgetTileTest, SideBarTilesShowTheirWholeTexts) {
    // With access granted and no events stored, the two agenda tiles reach their empty state
    // instead of asking for permission.
    env.events.status[EventEntity::event] = EventAccess::fullAccess;
    env.events.status[EventEntity::reminder] = EventAccess::fullAccess;
    env.model->fetchCalendar();
    env.model->fetchReminders();
    // Comes after both fetches, since there must be a request before it can be answered.
    env.events.answer();
    // A playback can carry a status line in place of a song, a longer text than a plain "Not
    // playing".
    env.model->updatePlayback(MusicPlayer::spotify,
                              MusicPlayback::status(QStringLiteral("Spotify not running")));
    DockDisplayPreferences side;
    side.position = DockPosition::left;
    const DockBarMetrics metrics(side);
    const struct {
        DockWidget widget;
        const char* value;
    } cases[] = {
        {DockWidget::calendar, "No upcoming events"},
        {DockWidget::reminders, "No reminders"},
        {DockWidget::music, "Spotify not running"},
        {DockWidget::appleMusic, "Not playing"},
        {DockWidget::weather, "Weather"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tileName(c.widget).toStdString());
        std::unique_ptr<WidgetTileView> t(
            createWidgetTile(c.widget, *env.model, animator, nullptr));
        t->setLook(true, palette(DockTheme::graphite), Qt::white);
        // On a side bar the thickness is the tile's width and the length its height. The sizes
        // come from the bar's own metrics, so a change there is tested here as well.
        t->resize(int(metrics.widgetThickness()), int(metrics.widgetLength(c.widget)));
        t->grab();
        const QStringList lines = t->readoutLines();
        ASSERT_FALSE(lines.isEmpty());
        // U+2026 is the ellipsis left where text was cut; finding none means that the lines hold
        // whole words.
        EXPECT_FALSE(lines.join(QString()).contains(QChar(0x2026)))
            << lines.join('|').toStdString();
        // Joining with spaces undoes the line breaks. It compares the start because a detail line
        // may follow the value.
        EXPECT_TRUE(lines.join(' ').startsWith(QString::fromUtf8(c.value)))
            << lines.join('|').toStdString();
        EXPECT_TRUE(t->toolTip().contains(QString::fromUtf8(c.value)))
            << t->toolTip().toStdString();
    }

    // The narrowest side bar cannot hold every word; its tooltip can.
    side.barSize = 64;
    std::unique_ptr<WidgetTileView> t(
        createWidgetTile(DockWidget::calendar, *env.model, animator, nullptr));
    t->setLook(true, palette(DockTheme::graphite), Qt::white);
    t->resize(int(DockBarMetrics(side).widgetThickness()),
              int(DockBarMetrics(side).widgetLength(DockWidget::calendar)));
    t->grab();
    // Asks just that something is drawn, since cutting is allowed at this width; the full wording
    // is checked on the tooltip.
    EXPECT_FALSE(t->readoutLines().isEmpty());
    EXPECT_EQ(t->toolTip(), QStringLiteral("No upcoming events"));
}

// The next event's time has a line of its own, in the locale's short format, on a bottom bar
// and a side bar alike: a long title is what gets cut, never the time. The tooltip says both.
TEST_F(WidgetTileTest, CalendarShowsTheEventsTimeOnItsOwnLine) {
    env.events.status[EventEntity::event] = EventAccess::fullAccess;
    // Tomorrow, so the event still lies ahead at whatever hour the test runs.
    const QDateTime start(QDate::currentDate().addDays(1), QTime(9, 41));
    const QString title = QStringLiteral("Standup Review with the whole platform team");
    env.events.events = QList<CalendarEvent>{{title, start}};
    env.model->fetchCalendar();
    env.events.answer();
    // Formatted with the default locale, as the tile does, so the comparison works with 12-hour
    // and 24-hour clocks.
    const QString time = QLocale().toString(QTime(9, 41), QLocale::ShortFormat);
    DockDisplayPreferences side;
    side.position = DockPosition::left;
    const struct {
        const char* name;
        bool vertical;
        QSize size;
    } cases[] = {
        {"bottom", false, QSize(116, 58)},
        {"side", true,
         QSize(int(DockBarMetrics(side).widgetThickness()),
               int(DockBarMetrics(side).widgetLength(DockWidget::calendar)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WidgetTileView> t(
            createWidgetTile(DockWidget::calendar, *env.model, animator, nullptr));
        t->setLook(c.vertical, palette(DockTheme::graphite), Qt::white);
        t->resize(c.size);
        t->grab();
        const QStringList lines = t->readoutLines();
        ASSERT_FALSE(lines.isEmpty());
        // The last line must equal the time exactly, so a shortened time or a title running into
        // it fails.
        EXPECT_EQ(lines.last(), time) << lines.join('|').toStdString();
        // The time must not also show up in the title's lines, where it would take up room and be
        // said twice.
        EXPECT_FALSE(lines.mid(0, lines.size() - 1).join(' ').contains(time));
        // The tooltip carries the uncut title, whatever the tile had to leave out.
        EXPECT_EQ(t->toolTip(), title + QStringLiteral(" \u00B7 ") + time);
    }
}

// Text set in a width: one line while it fits at a readable size, then two, then cut.
TEST(TilePaintingTest, TextGoesOverTwoLinesBeforeItIsCut) {
    const QFont font = barFont(12, QFont::DemiBold);
    // Widths are measured against a word in the actual font, so the cases hold whichever font the
    // machine supplies.
    const double word = textWidth(font, QStringLiteral("upcoming"));
    const struct {
        double width;
        int maxLines;
        int lines;
        bool elided;
    } cases[] = {
        {1000, 2, 1, false},      // room to spare: one line, full size
        {word + 2, 2, 2, false},  // a word a line
        {word + 2, 1, 1, true},   // one line only: cut
        {word * 0.5, 2, 2, true}, // not even a word fits at the smallest size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // 9 is the smallest pixel size allowed.
        const SetText set =
            setText(font, QStringLiteral("No upcoming events"), c.width, 9, c.maxLines);
        EXPECT_EQ(set.lines.size(), c.lines) << set.lines.join('|').toStdString();
        EXPECT_EQ(set.elided, c.elided);
        EXPECT_GE(set.font.pixelSize(), 9);
        // Measured in the font that was chosen, which may be smaller than the one passed in; the
        // 0.01 absorbs floating-point error.
        for (const QString& line : set.lines)
            EXPECT_LE(textWidth(set.font, line), c.width + 0.01) << line.toStdString();
        if (!c.elided) {
            // Text that is not cut must survive intact: breaks replace spaces and no word is lost.
            EXPECT_EQ(set.lines.join(' '), QStringLiteral("No upcoming events"));
        }
    }
}

// A sample repaints the rows whose figures changed, and what is then on screen is the whole
// tile as drawn afresh.
TEST_F(WidgetTileTest, ActivitySampleRepaintsOnlyTheRowsItChanges) {
    auto t = tile(DockWidget::activity);
    t->show();
    // A window that is not exposed gets no paint events, and the log would stay empty for the
    // wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.get()));
    struct PaintLog : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            // False lets the event through, so the tile still paints itself.
            return false;
        }
    } log;
    t->installEventFilter(&log);
    // Feeds one set of readings and returns the bounds of what was repainted for it. The tick
    // counts are running totals, so the CPU figure comes from the difference to the previous call.
    const auto sample = [&](std::uint64_t busy, std::uint64_t idle, double memory,
                            std::uint64_t bytes) {
        env.samplers.ticks = QList<std::uint64_t>{busy, 0, idle, 0};
        env.samplers.memory = memory;
        env.samplers.bytes = bytes;
        env.clock.advance(5);
        // Cleared just before the refresh, so earlier painting is not counted.
        log.painted = {};
        env.model->refreshSystemMetrics();
        // Repaints are queued, so the event loop has to run before the log is read.
        QCoreApplication::processEvents();
        return log.painted.boundingRect();
    };
    // Sets the starting totals; its own repaint is ignored.
    sample(0, 0, 40, 1000);
    // The tile has three rows, CPU, memory and network. At height 58 a third is 19, so with the
    // margin of 4 the memory row must stay between 15 and 42.
    const int third = t->height() / 3;
    const QRect cpu = sample(500, 500, 40, 1000); // half busy since the last sample
    EXPECT_FALSE(cpu.isEmpty());
    EXPECT_LT(cpu.bottom(), t->height() / 2);
    // Again 500 busy of 1000 new ticks: the totals grew but the figure is still 50 %, so comparing
    // raw counts would repaint needlessly.
    EXPECT_EQ(sample(1000, 1000, 40, 1000), QRect()) << "the same figures repaint nothing";
    // CPU stays at 50 % and only memory moves, from 40 to 70.
    const QRect ram = sample(1500, 1500, 70, 1000);
    EXPECT_GT(ram.top(), third - 4);
    EXPECT_LT(ram.bottom(), 2 * third + 4);
    // 900 busy of 1000 new ticks makes 90 %, and memory drops to 20, so the repaint must span the
    // first two rows.
    const QRect both = sample(2400, 1600, 20, 1000);
    EXPECT_LE(both.top(), cpu.top());
    EXPECT_GE(both.bottom(), ram.bottom());
    // CPU is again 900 of 1000 and memory is unchanged, while the byte count jumps, so just the
    // lower half may be repainted.
    EXPECT_GT(sample(3300, 1700, 20, 5'000'000).top(), t->height() / 2);

    // What the partial repaints left on screen is compared with a complete new drawing; a row that
    // changed without being repainted would differ.
    const QImage onScreen = t->screen()->grabWindow(t->winId()).toImage();
    // Both go to a format without alpha, as the screen and the widget may deliver different ones.
    EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32),
              t->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(WidgetTileTest, WholeTileButtonsCallTheirOperation) {
    auto t = tile(DockWidget::reminders);
    QTest::mouseClick(t.get(), Qt::LeftButton, {}, t->rect().center());
    // Without access the click asks for it; nothing is opened.
    EXPECT_TRUE(env.workspace.openedLocations.isEmpty());
    auto w = tile(DockWidget::activity);
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, w->rect().center());
    // The list is shared with the reminders tile above, so this also confirms that neither click
    // opened a location.
    EXPECT_TRUE(env.workspace.openedLocations.isEmpty());
}

TEST_F(WidgetTileTest, HoverPlateEasesInAndReduceMotionSkipsIt) {
    // The animator owns the clock; this plain pointer serves to drive it and is valid as long as
    // the animator lives.
    auto* clock = new ManualFrameClock;
    Animator a{std::unique_ptr<FrameClock>(clock)};
    int changes = 0;
    HoverFade fade(a, [&] { ++changes; });
    // The second argument is reduce motion; false asks for the animated change.
    fade.setHovered(true, false);
    EXPECT_TRUE(clock->running);
    clock->frame(0.065);
    EXPECT_GT(fade.value(), 0.5); // ease-out: more than half way at half time
    EXPECT_LT(fade.value(), 1);
    clock->run();
    EXPECT_EQ(fade.value(), 1);
    // A finished fade must let the clock stop, or an idle bar would go on asking for frames.
    EXPECT_FALSE(clock->running);
    // With reduce motion the value reaches 0 within the call itself: no frame is played before the
    // check, and the clock is not started.
    fade.setHovered(false, true);
    EXPECT_EQ(fade.value(), 0);
    EXPECT_FALSE(clock->running);
}

} // namespace
} // namespace ovelin
