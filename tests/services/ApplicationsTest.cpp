/*
 * Drives Applications against a fake workspace that supplies running paths and window lists and
 * records what was launched or activated. Tests set the fake's fields, call refresh() where the
 * running set matters, then compare signals, texts and recorded window ids. The pinned-list edits
 * are static functions on a plain list and need no workspace. WindowFilter is first checked alone
 * on single window places, then passed to the counting, opening and cycling calls to show that
 * they agree on which windows belong to a bar.
 */
#include "services/Applications.h"
#include "fakes/Fakes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// The workspace is declared first because apps is built from it; members are destroyed in reverse
// order, so it also outlives apps.
struct ApplicationsTest : testing::Test {
    FakeWorkspace workspace;
    Applications apps{workspace};
};

TEST_F(ApplicationsTest, RunningSetIsStandardisedAndSignalledOnlyOnChange) {
    // The spies are attached before the first refresh, so the expected count of 1 covers the
    // change from the empty set and shows that the second refresh added nothing.
    QSignalSpy paths(&apps, &Applications::runningPathsChanged);
    QSignalSpy urgency(&apps, &Applications::urgencyChanged);
    // Cleaning turns "./a.desktop" into "a.desktop" and the empty path is dropped, which leaves a
    // single entry.
    workspace.running = {"/usr/share/applications/./a.desktop", ""};
    workspace.urgentPaths = {"/usr/share/applications/x/../a.desktop"};
    apps.refresh();
    EXPECT_EQ(apps.runningPaths(), QSet<QString>{"/usr/share/applications/a.desktop"});
    EXPECT_EQ(apps.urgentPaths(), QSet<QString>{"/usr/share/applications/a.desktop"});
    apps.refresh(); // nothing changed: nothing to repaint
    EXPECT_EQ(paths.count(), 1);
    EXPECT_EQ(urgency.count(), 1);
}

// The first window in the list is the current one, but the step is taken in ascending id order.
// With {20, 30, 10} and step 1 the order is 10, 20, 30, so 20 leads to 30; with {30, 10, 20} it
// wraps from 30 to 10. Stepping through the recency list itself would change the order after each
// activation and could bounce between two windows.
TEST_F(ApplicationsTest, CyclingGoesRoundInWindowIdOrderFromTheMostRecent) {
    struct Case {
        const char* name;
        QList<quint32> mostRecentFirst;
        int step;
        // Holds one id or none: a lone window or a step of 0 must activate nothing.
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
        // insert replaces the previous case's list under the same key, so cases do not add up.
        workspace.windowLists.insert("/a.desktop", windows);
        workspace.groupWindowLists.insert("xeyes", windows);
        // The same windows are cycled once as an application's and once as a group's, with the
        // same outcome expected.
        for (bool group : {false, true}) {
            workspace.activatedWindows.clear();
            if (group)
                apps.cycleGroupWindows("xeyes", c.step);
            else
                apps.cycleWindows("/a.desktop", c.step);
            EXPECT_EQ(workspace.activatedWindows.size(), c.activated.size());
            // EXPECT_EQ on the sizes does not stop the test, so this guards first() against an
            // empty list.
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
    // The indexes below need six recorded signals, so a wrong count ends the test here. They
    // follow the order of the calls: two launches, Downloads, the Trash, the calendar, the
    // reminders.
    ASSERT_EQ(failed.count(), 6);
    EXPECT_EQ(failed[4][0].toString(), "No calendar application is installed.");
    EXPECT_EQ(failed[5][0].toString(), "No task application is installed.");
    // The name in the text is the file name without its folder and ".desktop".
    EXPECT_EQ(failed[0][0].toString(), "Could not open org.example.Editor.");
    EXPECT_EQ(failed[1][0].toString(), "Could not open org.example.Editor.");
    EXPECT_EQ(failed[2][0].toString(), "Could not open Downloads.");
    EXPECT_EQ(failed[3][0].toString(), "Could not empty the Trash.");
    EXPECT_EQ(workspace.launched.first(), "/opt/apps/org.example.Editor.desktop");

    // Dropped files: an application that cannot start, and files left where they were, each
    // named with the system's reason.
    failed.clear();
    // launchResult is still false from above, so handing over the file fails like a launch.
    apps.openFiles("/opt/apps/org.example.Editor.desktop", {QUrl::fromLocalFile("/docs/a.txt")});
    Q_EMIT workspace.fileNotTransferred(SystemLocation::trash, "a.txt", "Not supported.");
    // The Trash gets "move" and the other places "copy". An empty reason must end the text after
    // the first sentence, with no trailing space.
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
    // A move past the end or of an absent item leaves the list alone. placeAt moves an existing
    // item instead of duplicating it, and both -1 and an index beyond the end mean append.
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
        // Each edit changes its list in place, so it gets a fresh copy of the start list.
        QStringList list = start;
        c.edit(list);
        EXPECT_EQ(list, c.expected);
    }
}

} // namespace

// Which windows a bar counts: two displays side by side, windows on them, across them, off
// them, on another workspace, and of unknown place.
TEST(WindowFilter, CountsWindowsOfThisWorkspaceAndMostlyOnThisDisplay) {
    // The displays meet at x = 960, which is the edge the frames below are measured against.
    const QList<ScreenInfo> screens{FakeScreens::screen("L", QRectF(0, 0, 960, 1080)),
                                    FakeScreens::screen("R", QRectF(960, 0, 960, 1080))};
    const auto at = [](QRect frame, bool here = true) {
        WindowPlace p;
        p.frame = frame;
        p.onCurrentWorkspace = here;
        return p;
    };
    // These two places name their outputs but have no frame, so the display has to be decided from
    // the output names.
    WindowPlace onOutputR;
    onOutputR.outputs = {"R"};
    WindowPlace onBoth;
    onBoth.outputs = {"L", "R"};
    // The larger share decides for a window across the edge. At x = 700 with width 400 it has 260
    // on L and 140 on R, so L shows it; at x = 900 it has 60 and 340, so L does not. A window off
    // both displays or of unknown place is shown, since otherwise no bar would list it.
    const struct {
        const char* name;
        WindowPlace place;
        bool workspaceL, displayL; // shown by a bar on L with only the workspace / the display
    } cases[] = {
        {"left, here", at({100, 100, 400, 300}), true, true},
        {"right, here", at({1000, 100, 400, 300}), true, false},
        {"mostly left", at({700, 100, 400, 300}), true, true},
        {"mostly right", at({900, 100, 400, 300}), true, false},
        {"left, elsewhere", at({100, 100, 400, 300}, false), false, true},
        {"off every display", at({3000, 100, 400, 300}), true, true},
        {"unknown place", WindowPlace{}, true, true},
        {"outputs only", onOutputR, true, false},
        {"on both outputs", onBoth, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first flag limits to the current workspace, the second to the named display. With
        // both set a window must pass both tests; with neither it is shown.
        WindowFilter workspace{true, false, "L", screens};
        WindowFilter display{false, true, "L", screens};
        WindowFilter both{true, true, "L", screens};
        EXPECT_EQ(workspace.shows(c.place), c.workspaceL);
        EXPECT_EQ(display.shows(c.place), c.displayL);
        EXPECT_EQ(both.shows(c.place), c.workspaceL && c.displayL);
        EXPECT_TRUE(WindowFilter{}.shows(c.place));
    }
}

// With a filter, an application is running on a bar while it has a window there; a click
// raises the most recent of those (else starts it anew), and the wheel goes round only those.
TEST_F(ApplicationsTest, AFilteredBarCountsOpensAndCyclesOnlyItsWindows) {
    const QList<ScreenInfo> screens{FakeScreens::screen("L", QRectF(0, 0, 960, 1080)),
                                    FakeScreens::screen("R", QRectF(960, 0, 960, 1080))};
    // Frames are 300 wide, so x = 1200 lies wholly on R, while 100 and 200 lie wholly on L.
    const auto window = [](quint32 id, int x, bool here) {
        AppWindow w{id, QString()};
        w.place.frame = QRect(x, 100, 300, 200);
        w.place.onCurrentWorkspace = here;
        return w;
    };
    workspace.running = {"/a.desktop", "/b.desktop"};
    // Most recent first: a right one, another workspace's, then two on the left.
    workspace.windowLists.insert("/a.desktop", {window(1, 1200, true), window(2, 100, false),
                                                window(3, 100, true), window(4, 200, true)});
    workspace.windowLists.insert("/b.desktop", {window(5, 1200, true)});
    workspace.groups = {{"xeyes", "xeyes"}};
    workspace.groupWindowLists.insert("xeyes", {window(6, 100, false)});
    apps.refresh();
    const WindowFilter left{true, true, "L", screens};

    // Window 5 is on R, so "/b.desktop" does not count as running for the left bar although it is
    // in the running set. The group's one window is on another workspace, so the group is missing
    // as well.
    EXPECT_EQ(apps.runningPaths(left), QSet<QString>{"/a.desktop"});
    EXPECT_TRUE(apps.runningGroups(left).isEmpty());
    EXPECT_EQ(apps.runningPaths(WindowFilter{}).size(), 2);
    // Windows 3 and 4 remain: 1 is on R and 2 is on another workspace.
    EXPECT_EQ(apps.windows("/a.desktop", left).size(), 2);

    // Of the windows left by the filter, 3 is the more recent, so it is raised by id. Activating
    // the application as a whole could bring up window 1 on the other display.
    apps.launchOrActivate("/a.desktop", left);
    EXPECT_EQ(workspace.activatedWindows, QList<quint32>{3});
    EXPECT_TRUE(workspace.activated.isEmpty()); // not the most recent window of all
    apps.launchOrActivate("/b.desktop", left);
    EXPECT_EQ(workspace.launched, QStringList{"/b.desktop"});

    workspace.activatedWindows.clear();
    // Cycling also starts from 3, the most recent shown window, and moves to 4 without touching 1
    // or 2.
    apps.cycleWindows("/a.desktop", 1, left);
    EXPECT_EQ(workspace.activatedWindows, QList<quint32>{4});
    workspace.activatedWindows.clear();
    // Unlike an application, a group with no window on this bar is simply left alone.
    apps.activateGroup("xeyes", left);
    EXPECT_TRUE(workspace.activatedWindows.isEmpty());
}
