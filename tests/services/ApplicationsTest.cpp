#include "services/Applications.h"
#include "fakes/Fakes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

struct ApplicationsTest : testing::Test {
    FakeWorkspace workspace;
    Applications apps{workspace};
};

TEST_F(ApplicationsTest, RunningSetIsStandardisedAndSignalledOnlyOnChange) {
    QSignalSpy paths(&apps, &Applications::runningPathsChanged);
    QSignalSpy urgency(&apps, &Applications::urgencyChanged);
    workspace.running = {"/usr/share/applications/./a.desktop", ""};
    workspace.urgentPaths = {"/usr/share/applications/x/../a.desktop"};
    apps.refresh();
    EXPECT_EQ(apps.runningPaths(), QSet<QString>{"/usr/share/applications/a.desktop"});
    EXPECT_EQ(apps.urgentPaths(), QSet<QString>{"/usr/share/applications/a.desktop"});
    apps.refresh(); // nothing changed: nothing to repaint
    EXPECT_EQ(paths.count(), 1);
    EXPECT_EQ(urgency.count(), 1);
}

TEST_F(ApplicationsTest, CyclingGoesRoundInWindowIdOrderFromTheMostRecent) {
    struct Case {
        const char* name;
        QList<quint32> mostRecentFirst;
        int step;
        QList<quint32> activated;
    };
    const Case cases[] = {
        {"next", {20, 30, 10}, 1, {30}},
        {"next wraps", {30, 10, 20}, 1, {10}},
        {"previous wraps", {10, 20, 30}, -1, {30}},
        {"one window", {10}, 1, {}},
        {"no step", {10, 20}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<AppWindow> windows;
        for (quint32 id : c.mostRecentFirst)
            windows << AppWindow{id, QString()};
        workspace.windowLists.insert("/a.desktop", windows);
        workspace.groupWindowLists.insert("xeyes", windows);
        for (bool group : {false, true}) {
            workspace.activatedWindows.clear();
            if (group)
                apps.cycleGroupWindows("xeyes", c.step);
            else
                apps.cycleWindows("/a.desktop", c.step);
            EXPECT_EQ(workspace.activatedWindows.size(), c.activated.size());
            if (!c.activated.isEmpty() && !workspace.activatedWindows.isEmpty()) {
                EXPECT_EQ(workspace.activatedWindows.first(), c.activated.first());
            }
        }
    }
}

TEST_F(ApplicationsTest, FailuresNameTheApplicationOrLocation) {
    QSignalSpy failed(&apps, &Applications::openFailed);
    workspace.launchResult = false;
    apps.launchOrActivate("/opt/apps/./org.example.Editor.desktop");
    apps.openNewWindow("/opt/apps/org.example.Editor.desktop");
    workspace.openLocationResult = false;
    EXPECT_FALSE(apps.openLocation(SystemLocation::downloads));
    workspace.emptyTrashResult = false;
    apps.emptyTrash();
    // With nothing installed to open them with, the calendar and reminders say so.
    workspace.missingApplications = {SystemLocation::calendar, SystemLocation::reminders};
    EXPECT_FALSE(apps.openLocation(SystemLocation::calendar));
    EXPECT_FALSE(apps.openLocation(SystemLocation::reminders));
    ASSERT_EQ(failed.count(), 6);
    EXPECT_EQ(failed[4][0].toString(), "No calendar application is installed.");
    EXPECT_EQ(failed[5][0].toString(), "No task application is installed.");
    EXPECT_EQ(failed[0][0].toString(), "Could not open org.example.Editor.");
    EXPECT_EQ(failed[1][0].toString(), "Could not open org.example.Editor.");
    EXPECT_EQ(failed[2][0].toString(), "Could not open Downloads.");
    EXPECT_EQ(failed[3][0].toString(), "Could not empty the Trash.");
    EXPECT_EQ(workspace.launched.first(), "/opt/apps/org.example.Editor.desktop");

    // Dropped files: an application that cannot start, and files left where they were, each
    // named with the system's reason.
    failed.clear();
    apps.openFiles("/opt/apps/org.example.Editor.desktop", {QUrl::fromLocalFile("/docs/a.txt")});
    Q_EMIT workspace.fileNotTransferred(SystemLocation::trash, "a.txt", "Not supported.");
    Q_EMIT workspace.fileNotTransferred(SystemLocation::home, "b.txt", QString());
    Q_EMIT workspace.fileNotTransferred(SystemLocation::downloads, "c.txt", "File exists.");
    ASSERT_EQ(failed.count(), 4);
    EXPECT_EQ(failed[0][0].toString(), "Could not open org.example.Editor.");
    EXPECT_EQ(failed[1][0].toString(), "Could not move “a.txt” to the Trash. Not supported.");
    EXPECT_EQ(failed[2][0].toString(), "Could not copy “b.txt” to Home.");
    EXPECT_EQ(failed[3][0].toString(), "Could not copy “c.txt” to Downloads. File exists.");
}

TEST_F(ApplicationsTest, PinnedListEdits) {
    const QStringList start{"a", "b", "c"};
    struct Case {
        const char* name;
        std::function<void(QStringList&)> edit;
        QStringList expected;
    };
    const Case cases[] = {
        {"move right", [](QStringList& l) { Applications::moveBy(l, "a", 1); }, {"b", "a", "c"}},
        {"move past the end", [](QStringList& l) { Applications::moveBy(l, "c", 1); }, start},
        {"move absent", [](QStringList& l) { Applications::moveBy(l, "x", -1); }, start},
        {"place new",
         [](QStringList& l) { Applications::placeAt(l, "x", 1); },
         {"a", "x", "b", "c"}},
        {"place existing",
         [](QStringList& l) { Applications::placeAt(l, "c", 0); },
         {"c", "a", "b"}},
        {"place at end",
         [](QStringList& l) { Applications::placeAt(l, "a", -1); },
         {"b", "c", "a"}},
        {"place past end",
         [](QStringList& l) { Applications::placeAt(l, "x", 99); },
         {"a", "b", "c", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList list = start;
        c.edit(list);
        EXPECT_EQ(list, c.expected);
    }
}

} // namespace
