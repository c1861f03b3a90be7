// The compositor's window list as sway gives it (wlr foreign toplevel management), with real
// foot windows: run inside tests/wayland-session.sh sway. Qt itself runs offscreen: the list has a
// Wayland connection of its own.
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandWindowList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// A foot window with an application id and title, running a shell command.
std::unique_ptr<QProcess> foot(const QString& appId, const QString& title,
                               const QString& command = QStringLiteral("sleep 900")) {
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral("foot"),
             {QStringLiteral("--app-id=") + appId, QStringLiteral("--title=") + title,
              QStringLiteral("sh"), QStringLiteral("-c"), command});
    return p;
}

// The application id of the window sway has focused.
QString focusedAppId() {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {"-t", "get_tree", "-r"});
    swaymsg.waitForFinished(5000);
    std::vector<QJsonObject> nodes{
        QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object()};
    while (!nodes.empty()) {
        const QJsonObject n = nodes.back();
        nodes.pop_back();
        if (n.value("focused").toBool())
            return n.value("app_id").toString();
        for (const char* key : {"nodes", "floating_nodes"}) {
            for (const QJsonValue& c : n.value(key).toArray())
                nodes.push_back(c.toObject());
        }
    }
    return {};
}

class ToplevelListSway : public ::testing::Test {
protected:
    void SetUp() override {
        list = WaylandWindowList::create(WaylandConnection::open(5000), QStringLiteral("ovelin"),
                                         5000);
        ASSERT_TRUE(list) << "sway offers no toplevel list";
        ASSERT_EQ(list->protocol(), WaylandWindowList::Protocol::wlroots);
        // Entries as the catalog gives them: a terminal by its desktop file id, and one by
        // StartupWMClass.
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
    QProcess& start(const QString& appId, const QString& title,
                    const QString& command = QStringLiteral("sleep 900")) {
        processes.push_back(foot(appId, title, command));
        return *processes.back();
    }
    std::unique_ptr<WaylandWindowList> list;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(ToplevelListSway, WindowsAreMatchedGroupedAndFollowed) {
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
    start("foot", "Second", "sleep 0.3; printf '\\033]2;Renamed\\007'; sleep 900");
    WAIT_UNTIL(list->windowsOf("/apps/foot.desktop").size() == 2);
    WAIT_UNTIL([&] {
        for (quint32 w : list->windowsOf("/apps/foot.desktop")) {
            if (list->title(w) == "Renamed")
                return true;
        }
        return false;
    }());

    // A window's end takes it off; its application goes when its last window does.
    processes[2]->kill();
    WAIT_UNTIL(list->groups().isEmpty());
    EXPECT_EQ(list->paths().size(), 2);
}

TEST_F(ToplevelListSway, ActivatesAndClosesThroughTheCompositor) {
    QProcess& shell = start("foot", "Shell");
    start("texteditor", "Notes");
    WAIT_UNTIL(list->paths().size() == 2);
    // Each way, so neither can be where focus already was.
    const std::optional<quint32> notes = list->mostRecentWindow("/apps/editor.desktop");
    const std::optional<quint32> window = list->mostRecentWindow("/apps/foot.desktop");
    ASSERT_TRUE(notes && window);
    list->activate(*notes);
    WAIT_UNTIL(focusedAppId() == "texteditor");
    list->activate(*window);
    WAIT_UNTIL(focusedAppId() == "foot");

    list->close(*window);
    WAIT_UNTIL(shell.state() == QProcess::NotRunning);
    WAIT_UNTIL(!list->paths().contains("/apps/foot.desktop"));
    EXPECT_FALSE(list->isTracked(*window));
}

// Bars that count only their display's windows follow the outputs a window is on; bars that
// make way for windows, the fullscreen ones (sway reports no maximised state), each covering
// its outputs. A window moved to another output, and in and out of fullscreen, is followed.
TEST_F(ToplevelListSway, OutputsAndFullscreenWindowsAreFollowed) {
    const auto sway = [](const QString& command) {
        return QProcess::execute(QStringLiteral("swaymsg"), {command}) == 0;
    };
    QSignalSpy moved(list.get(), &WindowList::placesChanged);
    const QRect first(0, 0, 1920, 1080), second(1920, 0, 1280, 1024);
    ToplevelFrames frames(*list, [&] {
        return QList<std::pair<QString, QRect>>{{"HEADLESS-1", first}, {"HEADLESS-2", second}};
    });
    using Scope = WindowFrames::Scope;
    start("foot", "Shell");
    WAIT_UNTIL(list->windowsOf("/apps/foot.desktop").size() == 1);
    const quint32 window = list->windowsOf("/apps/foot.desktop").first();
    WAIT_UNTIL(list->place(window).outputs == QStringList{"HEADLESS-1"});
    EXPECT_TRUE(list->place(window).onCurrentWorkspace);
    EXPECT_TRUE(list->place(window).frame.isEmpty());
    EXPECT_TRUE(frames.frames(Scope::anyWindow).isEmpty()); // tiled: no state to go by

    // Fullscreen, it covers its output; it is the active application's too.
    QSignalSpy changed(&frames, &WindowFrames::changed);
    ASSERT_TRUE(sway("[app_id=foot] fullscreen enable"));
    WAIT_UNTIL(frames.frames(Scope::anyWindow) == QList<QRect>{first});
    EXPECT_EQ(frames.frames(Scope::activeApplication), QList<QRect>{first});
    EXPECT_GE(changed.count(), 1);
    ASSERT_TRUE(sway("[app_id=foot] fullscreen disable"));
    WAIT_UNTIL(frames.frames(Scope::anyWindow).isEmpty());

    ASSERT_TRUE(sway("create_output"));
    ASSERT_TRUE(sway("[app_id=foot] move container to output HEADLESS-2"));
    WAIT_UNTIL(list->place(window).outputs == QStringList{"HEADLESS-2"});
    EXPECT_GE(moved.count(), 3);
    // Fullscreen there, it covers that output only.
    ASSERT_TRUE(sway("[app_id=foot] fullscreen enable"));
    WAIT_UNTIL(frames.frames(Scope::anyWindow) == QList<QRect>{second});
    ASSERT_TRUE(sway("[app_id=foot] fullscreen disable"));
    WAIT_UNTIL(frames.frames(Scope::anyWindow).isEmpty());
    ASSERT_TRUE(sway("[app_id=foot] move container to output HEADLESS-1"));
    WAIT_UNTIL(list->place(window).outputs == QStringList{"HEADLESS-1"});
}

} // namespace
} // namespace ovelin
