/*
 * Exercises LauncherBadges without a message bus: sender names such as ":1.1" are plain strings
 * passed to apply and forgetSender, and the resulting badge is read back with badgeFor. The tests
 * cover how successive property updates merge into one badge, when the changed signal fires, how
 * the number of held entries stays bounded, and how a desktop file path becomes an id. Order
 * matters throughout, because an entry depends on the updates before it and on which sender wrote
 * last.
 */
#include "services/LauncherBadges.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace ovelin {
namespace {

// The same application in the two forms the class has to match: badgeFor is asked with the file
// path, while updates arrive under the URI below.
const QString kMail = QStringLiteral("/usr/share/applications/org.example.Mail.desktop");
const QString kMailUri = QStringLiteral("application://org.example.Mail.desktop");

struct Step {
    QString sender;
    QString uri;
    QVariantMap properties; // empty with an empty uri: the sender leaves the bus
};

// Properties hold just the keys being sent, so a key left out means "unchanged", not "reset".
Step update(const QString& sender, QVariantMap properties, const QString& uri = kMailUri) {
    return {sender, uri, std::move(properties)};
}
Step leaves(const QString& sender) {
    return {sender, {}, {}};
}

// With the defaults, badge(0) is a tile showing nothing. Progress is optional because 0.0 is a
// visible, empty bar and differs from no progress at all.
TileBadge badge(qint64 count, std::optional<double> progress = {}, bool urgent = false) {
    return {count, progress, urgent};
}

TEST(LauncherBadgesTest, UpdatesMergeAndBadValuesAreClampedOrDropped) {
    // NaN fails every ordered comparison, so a clamp to 0..1 need not catch it; the case using it
    // expects the earlier 0.4 to survive.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QList<Step> steps;
        TileBadge expected;
    };
    // In the last case ":1.2" sends just a count of 5, yet 5 is shown: the visibility set by
    // ":1.1" stays with the entry. Ownership has moved to ":1.2", so ":1.1" leaving removes
    // nothing.
    const Case cases[] = {
        {"count shown only while visible",
         {update(":1.1", {{"count", qint64(7)}, {"count-visible", true}})},
         badge(7)},
        {"hidden count",
         {update(":1.1", {{"count", qint64(7)}, {"count-visible", false}})},
         badge(0)},
        {"partial updates keep earlier keys",
         {update(":1.1", {{"count-visible", true}}), update(":1.1", {{"count", qint64(3)}}),
          update(":1.1", {{"progress", 0.25}, {"progress-visible", true}})},
         badge(3, 0.25)},
        {"large counts are kept (the tile caps what it shows)",
         {update(":1.1", {{"count", qint64(100)}, {"count-visible", true}})},
         badge(100)},
        {"unsigned counts", {update(":1.1", {{"count", 99u}, {"count-visible", true}})}, badge(99)},
        {"negative and zero counts show no badge",
         {update(":1.1", {{"count", qint64(-4)}, {"count-visible", true}})},
         badge(0)},
        {"a whole double counts",
         {update(":1.1", {{"count", 5.0}, {"count-visible", true}})},
         badge(5)},
        {"wrong types are ignored, earlier values stay",
         {update(":1.1", {{"count", qint64(2)}, {"count-visible", true}}),
          update(":1.1", {{"count", QStringLiteral("9")},
                          {"count-visible", QStringLiteral("no")},
                          {"progress", QStringLiteral("0.5")},
                          {"urgent", 1}})},
         badge(2)},
        {"progress clamped to 0..1",
         {update(":1.1", {{"progress", 1.7}, {"progress-visible", true}})},
         badge(0, 1.0)},
        {"negative progress reads as none done",
         {update(":1.1", {{"progress", -0.3}, {"progress-visible", true}})},
         badge(0, 0.0)},
        {"NaN progress is ignored",
         {update(":1.1", {{"progress", 0.4}, {"progress-visible", true}}),
          update(":1.1", {{"progress", nan}})},
         badge(0, 0.4)},
        {"urgent", {update(":1.1", {{"urgent", true}})}, badge(0, {}, true)},
        {"another application's entry is not this tile's",
         {update(":1.1", {{"count", qint64(1)}, {"count-visible", true}},
                 "application://org.example.Chat.desktop")},
         badge(0)},
        {"a bare id without scheme or suffix still matches",
         {update(":1.1", {{"count", qint64(4)}, {"count-visible", true}}, "org.example.Mail")},
         badge(4)},
        {"a path in the uri is refused",
         {update(":1.1", {{"count", qint64(4)}, {"count-visible", true}},
                 "application:///tmp/org.example.Mail.desktop")},
         badge(0)},
        {"the sender leaving forgets its entry",
         {update(":1.1", {{"count", qint64(4)}, {"count-visible", true}}), leaves(":1.1")},
         badge(0)},
        {"another sender leaving does not",
         {update(":1.1", {{"count", qint64(4)}, {"count-visible", true}}), leaves(":1.2")},
         badge(4)},
        {"the entry belongs to its last sender",
         {update(":1.1", {{"count", qint64(4)}, {"count-visible", true}}),
          update(":1.2", {{"count", qint64(5)}}), leaves(":1.1")},
         badge(5)},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no entry or owner carries over from the previous one.
        LauncherBadges badges;
        for (const Step& step : c.steps) {
            if (step.uri.isEmpty())
                badges.forgetSender(step.sender);
            else
                badges.apply(step.sender, step.uri, step.properties);
        }
        EXPECT_EQ(badges.badgeFor(kMail), c.expected) << c.name;
    }
}

TEST(LauncherBadgesTest, ChangesAreToldOnlyWhenWhatIsShownChanges) {
    LauncherBadges badges;
    QSignalSpy spy(&badges, &LauncherBadges::changed);
    badges.apply(":1.1", kMailUri, {{"count", qint64(2)}}); // not visible yet
    EXPECT_EQ(spy.count(), 0);
    badges.apply(":1.1", kMailUri, {{"count-visible", true}});
    ASSERT_EQ(spy.count(), 1);
    // takeFirst also empties the spy, so the counts below start again from zero.
    EXPECT_EQ(spy.takeFirst().at(0).toString(), QStringLiteral("org.example.Mail.desktop"));
    badges.apply(":1.1", kMailUri, {{"count", qint64(2)}}); // the same again
    // This sender holds no entry, so its leaving changes nothing shown and must stay silent.
    badges.forgetSender(":1.9");
    EXPECT_EQ(spy.count(), 0);
    // Dropping the entry takes the visible count from 2 to nothing, which is a change and is
    // signalled once.
    badges.forgetSender(":1.1");
    EXPECT_EQ(spy.count(), 1);
}

// Any program may name ids at will: what is held stays bounded, a flood pushes out only its
// sender's own entries, and a sender's entries go when it leaves.
TEST(LauncherBadgesTest, HeldEntriesStayBoundedAndFloodsPushOutOnlyTheirOwn) {
    LauncherBadges badges;
    const QVariantMap shown{{"count", qint64(3)}, {"count-visible", true}};
    badges.apply(":1.1", kMailUri, shown);
    // Ten times the limit from one sender. ":1.1" keeps its one place, so the flood ends up with
    // maxEntries - 1 places, filled by its latest ids.
    for (int i = 0; i < 10 * LauncherBadges::maxEntries; ++i)
        badges.apply(":1.2", QStringLiteral("application://flood%1.desktop").arg(i), shown);
    EXPECT_EQ(badges.entryCount(), LauncherBadges::maxEntries);
    EXPECT_EQ(badges.badgeFor(kMail), badge(3));
    // The loop stops before 10 * maxEntries, so the last id sent is one less. That entry must
    // survive while flood0, the oldest, is gone.
    const QString newest =
        QStringLiteral("flood%1.desktop").arg(10 * LauncherBadges::maxEntries - 1);
    EXPECT_EQ(badges.badgeFor(newest), badge(3));
    EXPECT_EQ(badges.badgeFor("flood0.desktop"), TileBadge{});

    // A sender holding nothing yet takes the place of the least recently updated entry.
    badges.apply(":1.1", kMailUri, {{"urgent", true}});
    // The urgent update just above matters: Mail was applied before the whole flood and would
    // otherwise be the least recently updated entry, the one to lose its place here. Refreshed, it
    // stays, and an old flood entry goes instead.
    badges.apply(":1.3", "application://chat.desktop", shown);
    EXPECT_EQ(badges.entryCount(), LauncherBadges::maxEntries);
    EXPECT_EQ(badges.badgeFor(kMail), badge(3, {}, true));
    EXPECT_EQ(badges.badgeFor("chat.desktop"), badge(3));

    // All the remaining flood entries go at once, leaving Mail from ":1.1" and chat from ":1.3",
    // hence 2.
    badges.forgetSender(":1.2");
    EXPECT_EQ(badges.entryCount(), 2);
    badges.forgetSender(":1.1");
    badges.forgetSender(":1.3");
    EXPECT_EQ(badges.entryCount(), 0);
}

// Below an applications folder the id is the relative path with each slash turned into a dash, so
// kde4/dolphin.desktop gives kde4-dolphin.desktop. A path outside such a folder gives its file
// name alone, and a bare id comes back unchanged.
TEST(LauncherBadgesTest, DesktopIdsFollowTheApplicationsFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/share/applications/firefox-esr.desktop", "firefox-esr.desktop"},
        {"/usr/share/applications/kde4/dolphin.desktop", "kde4-dolphin.desktop"},
        {"/home/u/.local/share/applications/wine/Programs/a.desktop", "wine-Programs-a.desktop"},
        {"/opt/app/App.desktop", "App.desktop"},
        {"plain.desktop", "plain.desktop"},
    };
    for (const auto& [path, id] : cases)
        EXPECT_EQ(LauncherBadges::desktopIdOf(QString::fromUtf8(path)), QString::fromUtf8(id))
            << path;
}

} // namespace
} // namespace ovelin
