// KWin's window list (its window management protocol) with real Qt windows: run inside
// tests/wayland-session.sh kwin, which declares this program in a desktop entry so KWin grants
// it the protocol. Qt itself runs offscreen: the list has a Wayland connection of its own.
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandWindowList.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace ovelin {
namespace {

#define WAIT_UNTIL(cond)                                                                           \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cond); }, 10000)) << "waited for: " #cond

class WindowListKwin : public ::testing::Test {
protected:
    void SetUp() override {
        list = WaylandWindowList::create(WaylandConnection::open(5000), QStringLiteral("ovelin"),
                                         5000);
        ASSERT_TRUE(list) << "KWin does not grant its window list to this program";
        ASSERT_EQ(list->protocol(), WaylandWindowList::Protocol::plasma);
        list->setMatcher(AppMatcher(
            {{"/apps/foot.desktop", "foot.desktop", {}, {"foot"}},
             {"/apps/editor.desktop", "org.example.Editor.desktop", "texteditor", {"editor"}}}));
    }
    void TearDown() override {
        for (auto& p : processes) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    // A window with an application id and title (tests/platform/WaylandTestWindow.cpp),
    // told what to do next on its stdin.
    QProcess& start(const QString& appId, const QString& title) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(OVELIN_TEST_WINDOW), {appId, title});
        processes.push_back(std::move(p));
        return *processes.back();
    }
    bool hasTitle(const QString& path, const QString& title) const {
        for (quint32 w : list->windowsOf(path)) {
            if (list->title(w) == title)
                return true;
        }
        return false;
    }
    std::unique_ptr<WaylandWindowList> list;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(WindowListKwin, WindowsAreMatchedGroupedAndFollowed) {
    QSignalSpy changed(list.get(), &WindowList::pathsChanged);
    start("foot", "Shell");
    start("texteditor", "Notes");
    start("mystery.app", "Mystery");
    // Ovelin's own windows are not running applications.
    start("ovelin", "Dock Settings");
    WAIT_UNTIL(list->paths().size() == 2 && list->groups().size() == 1);
    EXPECT_EQ(list->paths(), (QSet<QString>{"/apps/foot.desktop", "/apps/editor.desktop"}));
    EXPECT_EQ(list->groups(), (QList<WindowGroup>{{"mystery.app", "mystery.app"}}));
    EXPECT_EQ(list->windowsOfGroup("mystery.app").size(), 1);
    EXPECT_TRUE(list->windowsOfGroup("ovelin").isEmpty());
    EXPECT_GE(changed.count(), 1);

    // A title change reaches the window's title.
    start("foot", "Second");
    WAIT_UNTIL(list->windowsOf("/apps/foot.desktop").size() == 2);
    processes.back()->write("title Renamed\n");
    WAIT_UNTIL(hasTitle("/apps/foot.desktop", "Renamed"));

    // A window's end takes it off; its application goes when its last window does.
    processes[2]->kill();
    WAIT_UNTIL(list->groups().isEmpty());
    EXPECT_EQ(list->paths().size(), 2);
}

TEST_F(WindowListKwin, DemandsForAttentionMakeTheirApplicationOrGroupUrgent) {
    QProcess& notes = start("texteditor", "Notes");
    QProcess& mystery = start("mystery.app", "Mystery");
    // The other two ask while the shell is the active one.
    start("foot", "Shell");
    WAIT_UNTIL(list->paths().size() == 2 && list->groups().size() == 1);
    EXPECT_TRUE(list->urgentPaths().isEmpty());
    EXPECT_TRUE(list->urgentGroups().isEmpty());
    const std::optional<quint32> shell = list->mostRecentWindow("/apps/foot.desktop");
    ASSERT_TRUE(shell);
    list->activate(*shell);
    WAIT_UNTIL(list->activeWindow() == shell);
    notes.write("attention\n");
    mystery.write("attention\n");
    WAIT_UNTIL(list->urgentPaths() == QSet<QString>{"/apps/editor.desktop"});
    WAIT_UNTIL(list->urgentGroups() == QSet<QString>{"mystery.app"});

    // Activating the window ends its demand.
    const std::optional<quint32> window = list->mostRecentWindow("/apps/editor.desktop");
    ASSERT_TRUE(window);
    list->activate(*window);
    WAIT_UNTIL(list->urgentPaths().isEmpty());
    EXPECT_EQ(list->urgentGroups(), QSet<QString>{"mystery.app"});
}

TEST_F(WindowListKwin, ActivatesMinimisesAndClosesThroughTheCompositor) {
    QProcess& shell = start("foot", "Shell");
    start("texteditor", "Notes");
    WAIT_UNTIL(list->paths().size() == 2);
    const std::optional<quint32> notes = list->mostRecentWindow("/apps/editor.desktop");
    const std::optional<quint32> window = list->mostRecentWindow("/apps/foot.desktop");
    ASSERT_TRUE(notes && window);
    // Each way, so neither can be where activation already was.
    list->activate(*window);
    WAIT_UNTIL(list->activeWindow() == window);
    list->activate(*notes);
    WAIT_UNTIL(list->activeWindow() == notes);
    // A minimised window is still running, and activation brings it back.
    list->minimize(*notes);
    WAIT_UNTIL(list->activeWindow() != notes);
    EXPECT_EQ(list->paths().size(), 2);
    list->activate(*notes);
    WAIT_UNTIL(list->activeWindow() == notes);

    list->close(*window);
    WAIT_UNTIL(shell.state() == QProcess::NotRunning);
    WAIT_UNTIL(!list->paths().contains("/apps/foot.desktop"));
    EXPECT_FALSE(list->isTracked(*window));
}

// KWin gives the protocol only to a program its desktop entry declares: the same program at
// another path (a copy, so its Exec matches no entry) does not get it.
TEST(WindowListKwinGrant, RefusedToAProgramWithoutADeclaringEntry) {
    if (qEnvironmentVariableIsSet("OVELIN_KWIN_UNDECLARED")) {
        const auto c = WaylandConnection::open(5000);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->global("org_kde_kwin_server_decoration_manager")) << "not KWin";
        EXPECT_FALSE(c->global("org_kde_plasma_window_management"));
        EXPECT_FALSE(WaylandWindowList::create(c, QStringLiteral("ovelin"), 5000));
        return;
    }
    const QString copy = QDir::temp().filePath(QStringLiteral("undeclared-window-list-test"));
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QStringLiteral("/proc/self/exe"), copy));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OVELIN_KWIN_UNDECLARED"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(copy, {QStringLiteral("--gtest_filter=WindowListKwinGrant.*")});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << "the undeclared copy was granted the window list";
    // And the declared program itself is granted it.
    const auto c = WaylandConnection::open(5000);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->global("org_kde_plasma_window_management"));
}

} // namespace
} // namespace ovelin
