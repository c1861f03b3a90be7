#include "X11TestSupport.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/X11WindowFrames.h"
#include "platform/linux/X11WindowTracker.h"

#include <gio/gio.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>

using namespace ovelin;
using ovelin::testing::XClient;

namespace {

constexpr int timeoutMs = 15000;
const QString xtermEntry = QStringLiteral("/usr/share/applications/debian-xterm.desktop");

// A private HOME and XDG dirs, written before GLib first reads them (it keeps what it read).
class Sandbox : public ::testing::Environment {
public:
    static QString path(const QString& relative) { return root->filePath(relative); }
    static QString client() { return QStringLiteral(OVELIN_TEST_CLIENT); }

    void SetUp() override {
        root = new QTemporaryDir;
        ASSERT_TRUE(root->isValid());
        const QDir r(root->path());
        for (const char* dir : {"home", "data/applications", "config", "outside", "out"})
            ASSERT_TRUE(r.mkpath(dir));
        qputenv("HOME", path("home").toUtf8());
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
        qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
        qputenv("GSETTINGS_BACKEND", "memory");
        qputenv("LANGUAGE", "de");

        // Handlers are the test client under other names, so each entry names its own program.
        ASSERT_TRUE(r.mkpath("bin"));
        const auto handler = [&](const QString& name) {
            const QString link = path("bin/" + name);
            EXPECT_TRUE(QFile::link(client(), link));
            return link + " --no-window --argv-out " + path("out/" + name);
        };
        write("data/applications/ovelin-test-client.desktop",
              "Name=Test Client\nName[de]=Testprogramm\nIcon=" + path("icon.png") +
                  "\nExec=" + client() + " --argv-out " + path("out/launched") +
                  R"( "two words" "\\$HOME" 'single' semi;colon back\\\\slash %U)");
        write("data/applications/org.ovelin.xeyes.desktop", "Name=Eyes\nExec=xeyes");
        // Claims the tests' own windows: Ovelin's windows must never count as running.
        write("data/applications/ovelin-self.desktop",
              "Name=Self\nExec=true\nStartupWMClass=platform_workspace_x11");
        write("data/applications/ovelin-files.desktop",
              "Name=Files\nMimeType=inode/directory;x-scheme-handler/trash;\nExec=" +
                  handler("opened") + " %u");
        write("data/applications/ovelin-calendar.desktop",
              "Name=Cal\nCategories=Office;Calendar;\nMimeType=text/calendar;\nExec=" +
                  handler("calendar"));
        // Where no calendar is installed text/calendar falls back to an editor: never opened
        // as the calendar.
        write("data/applications/ovelin-editor.desktop",
              "Name=Editor\nCategories=Utility;TextEditor;\nMimeType=text/plain;text/calendar;\n"
              "Exec=" +
                  handler("editor"));
        // Take dropped files by type.
        write("data/applications/ovelin-notes.desktop",
              "Name=Notes\nMimeType=text/plain;\nExec=" + handler("notes") + " %F");
        write("data/applications/ovelin-viewer.desktop",
              "Name=Viewer\nMimeType=image/png;\nExec=" + handler("viewer") + " %U");
        write("data/applications/org.gnome.Todo.desktop", "Name=To Do\nExec=" + handler("tasks"));
        write("data/applications/gnome-multitasking-panel.desktop",
              "Name=Multitasking\nNoDisplay=true\nExec=" + handler("panel") + " multitasking");
        write("outside/dropped.desktop", "Name=Dropped\nExec=" + handler("dropped"));
        write("data/applications/ovelin-startup.desktop",
              "Name=Startup Test\nStartupNotify=true\nExec=" + handler("startup"));
        write("data/applications/ovelin-actions.desktop",
              "Name=Actions\nExec=" + handler("main") +
                  "\nActions=new-window;private;\n\n[Desktop Action new-window]\nName=New "
                  "Window\nName[de]=Neues Fenster\nExec=" +
                  handler("new-window") +
                  "\n\n[Desktop Action private]\nName=Private\nExec=" + handler("private"));
        write("outside/untrusted-actions.desktop",
              "Name=Untrusted\nExec=" + handler("untrusted") +
                  "\nActions=go;\n\n[Desktop Action go]\nName=Go\nExec=" + handler("go"));
        // A trusted entry outside the application dirs (pinned from a folder), with a window.
        ASSERT_TRUE(QFile::link(client(), path("bin/pinned-app")));
        write("outside/pinned.desktop",
              "Name=Pinned\nExec=" + path("bin/pinned-app") + " --argv-out " + path("out/pinned"));
        QFile::setPermissions(path("outside/pinned.desktop"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile("config/mimeapps.list",
                  "[Default Applications]\ninode/directory=ovelin-files.desktop\n"
                  "x-scheme-handler/trash=ovelin-files.desktop\n"
                  "text/calendar=ovelin-editor.desktop\n");
        writeFile("config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n");
        // GIO lists an entry for its types only through the folder's cache, as packages make.
        ASSERT_EQ(QProcess::execute("update-desktop-database", {path("data/applications")}), 0);
        QImage icon(256, 256, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(path("icon.png")));
    }
    void TearDown() override { delete root; }

    static void write(const QString& relative, const QString& body) {
        writeFile(relative, "[Desktop Entry]\nType=Application\n" + body + "\n");
    }
    static void writeFile(const QString& relative, const QString& text) {
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

private:
    static inline QTemporaryDir* root = nullptr;
};

const auto* const sandbox = ::testing::AddGlobalTestEnvironment(new Sandbox);

// What the test client recorded: its pid, then its arguments.
QStringList record(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray& part : f.readAll().split('\0'))
        out.append(QString::fromUtf8(part));
    if (!out.isEmpty())
        out.removeLast(); // after the last NUL
    return out;
}

struct Started {
    QProcess process;
    explicit Started(const QString& program, const QStringList& args = {}) {
        process.start(program, args);
    }
    ~Started() {
        process.kill();
        process.waitForFinished();
    }
};

} // namespace

class WorkspaceX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(x.waitForWindowManager());
    }
    QString entry(const QString& name) { return Sandbox::path("data/applications/" + name); }

    XClient x;
    LinuxWorkspace workspace;
};

TEST_F(WorkspaceX11, RealClientsEnterAndLeaveTheRunningSet) {
    const QString eyes = entry("org.ovelin.xeyes.desktop");
    QSignalSpy changed(&workspace, &Workspace::runningApplicationsChanged);
    QWidget own; // Ovelin's own window, claimed by ovelin-self.desktop
    own.show();
    {
        Started xterm(QStringLiteral("xterm"));
        Started xeyes(QStringLiteral("xeyes"));
        OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(xtermEntry), timeoutMs);
        OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(eyes), timeoutMs);
        EXPECT_GE(changed.count(), 1);
        EXPECT_FALSE(workspace.runningApplicationPaths().contains(entry("ovelin-self.desktop")));

        // Leaving the taskbar takes an application out of the set.
        OVELIN_WAIT_UNTIL(!x.clientsNamed("xeyes").isEmpty(), timeoutMs);
        x.addState(x.clientsNamed("xeyes").first(), "_NET_WM_STATE_SKIP_TASKBAR");
        OVELIN_WAIT_UNTIL(!workspace.runningApplicationPaths().contains(eyes), timeoutMs);
    }
    // Both processes are gone.
    OVELIN_WAIT_UNTIL(!workspace.runningApplicationPaths().contains(xtermEntry), timeoutMs);
    EXPECT_TRUE(workspace.runningApplicationPaths().isEmpty());
}

// A window destroyed while the window manager still lists it must not keep its tile running.
TEST_F(WorkspaceX11, DropsAWindowDestroyedWhileStillListed) {
    const xcb_window_t stale = x.createUnlisted(QStringLiteral("xterm"), QStringLiteral("XTerm"));
    // The window manager rewrites the list whenever it unmanages a window of an earlier test;
    // list the stale window again until the workspace has seen it.
    QList<xcb_window_t> before;
    const auto listed = [&] {
        if (!x.clientList().contains(stale)) {
            before = x.clientList();
            x.setClientList(before + QList<xcb_window_t>{stale});
        }
        return workspace.runningApplicationPaths().contains(xtermEntry);
    };
    OVELIN_WAIT_UNTIL(listed(), timeoutMs);

    x.destroy(stale); // the list still names it
    OVELIN_WAIT_UNTIL(!workspace.runningApplicationPaths().contains(xtermEntry), timeoutMs);
    EXPECT_TRUE(x.clientList().contains(stale));
    x.setClientList(before);
}

TEST_F(WorkspaceX11, MatchesWindowsOfApplicationsInstalledWhileRunning) {
    Started xlogo(QStringLiteral("xlogo"));
    OVELIN_WAIT_EQ(x.clientsNamed("xlogo").size(), 1, timeoutMs);
    QSignalSpy changed(&workspace, &Workspace::runningApplicationsChanged);
    // Installed now: GIO's monitor reports the new entry and the window is matched again.
    Sandbox::write("data/applications/org.x.xlogo.desktop", "Name=Logo\nExec=xlogo");
    OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(entry("org.x.xlogo.desktop")),
                      timeoutMs);
    EXPECT_GE(changed.count(), 1);
}

TEST_F(WorkspaceX11, ActivatesTheMostRecentlyUsedWindow) {
    EXPECT_FALSE(workspace.activate(xtermEntry)); // nothing to activate yet
    Started first(QStringLiteral("xterm"));
    OVELIN_WAIT_EQ(x.clientsNamed("xterm").size(), 1, timeoutMs);
    Started second(QStringLiteral("xterm"));
    Started other(Sandbox::client());
    OVELIN_WAIT_EQ(x.clientsNamed("xterm").size(), 2, timeoutMs);
    const QString otherEntry = entry("ovelin-test-client.desktop");
    OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(otherEntry), timeoutMs);
    const xcb_window_t older = x.clientsNamed("xterm").at(0);
    const xcb_window_t client = x.clientsNamed("platform_test_client").at(0);
    // A second tracker on the same connection sees each activation right after the
    // workspace's own: waiting for it means the workspace has seen it too.
    X11WindowTracker witness(*x11::Connection::fromQt());
    QSignalSpy activated(&witness, &X11WindowTracker::activeWindowChanged);
    auto waitActive = [&](xcb_window_t w) {
        return QTest::qWaitFor(
            [&] { return !activated.isEmpty() && activated.last().at(0).value<quint32>() == w; },
            timeoutMs);
    };

    // The user goes back to the older terminal, then to the other application.
    QProcess::execute("xdotool", {"windowactivate", QString::number(older)});
    ASSERT_TRUE(waitActive(older));
    ASSERT_TRUE(workspace.activate(otherEntry));
    ASSERT_TRUE(waitActive(client));

    // The terminal's most recently used window is the older one, not the newest mapped.
    ASSERT_TRUE(workspace.activate(xtermEntry));
    ASSERT_TRUE(waitActive(older));
}

TEST_F(WorkspaceX11, LaunchesWithArgumentsIntactAndFollowsTheWindow) {
    const QString client = entry("ovelin-test-client.desktop");
    ASSERT_TRUE(workspace.launch(client));
    const QString out = Sandbox::path("out/launched");
    OVELIN_WAIT_UNTIL(QFile::exists(out), timeoutMs);
    QStringList args = record(out);
    ASSERT_FALSE(args.isEmpty());
    const pid_t pid = args.takeFirst().toInt();
    // No shell: quotes group, nothing expands, ';' and '\' stay literal.
    EXPECT_EQ(args, QStringList({"--argv-out", out, "two words", "$HOME", "single", "semi;colon",
                                 "back\\slash"}));
    // Matched through its Exec program, shown while its window lives.
    OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(client), timeoutMs);
    ::kill(pid, SIGTERM);
    OVELIN_WAIT_UNTIL(!workspace.runningApplicationPaths().contains(client), timeoutMs);
}

TEST_F(WorkspaceX11, FollowsTheWindowsOfAnEntryOutsideTheApplicationDirs) {
    const QString pinned = Sandbox::path("outside/pinned.desktop");
    ASSERT_TRUE(workspace.launch(pinned));
    OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(pinned), timeoutMs);
    ::kill(record(Sandbox::path("out/pinned")).value(0).toInt(), SIGTERM);
    OVELIN_WAIT_UNTIL(!workspace.runningApplicationPaths().contains(pinned), timeoutMs);
}

TEST_F(WorkspaceX11, AnnouncesLaunchesForStartupNotification) {
    x.watchStartupMessages();
    const QString path = entry("ovelin-startup.desktop");
    ASSERT_TRUE(workspace.launch(path));
    const QString idFile = Sandbox::path("out/startup.startup");
    OVELIN_WAIT_UNTIL(QFile::exists(idFile), timeoutMs);
    QFile f(idFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray id = f.readAll();
    EXPECT_TRUE(id.contains("_TIME")) << id.constData();
    // The desktop heard of the launch under the id the child was given.
    OVELIN_WAIT_UNTIL(!x.startupMessages().isEmpty(), timeoutMs);
    const QByteArray announced = x.startupMessages().first();
    EXPECT_TRUE(announced.startsWith("new: ID=" + id + " ")) << announced.constData();
    EXPECT_TRUE(announced.contains("NAME=\"Startup Test\"")) << announced.constData();
    EXPECT_TRUE(announced.contains("APPLICATION_ID=" + path.toUtf8())) << announced.constData();
}

TEST_F(WorkspaceX11, RefusesEntriesThatAreNotTrusted) {
    const QString dropped = Sandbox::path("outside/dropped.desktop");
    const QString out = Sandbox::path("out/dropped");
    // Outside the application dirs and not executable: nothing runs.
    EXPECT_FALSE(workspace.launch(dropped));
    EXPECT_FALSE(QFile::exists(out));
    // An executable file that is no desktop entry is not run either.
    const QString script = Sandbox::path("outside/script.desktop");
    Sandbox::writeFile("outside/script.desktop", "#!/bin/sh\ntouch " + out + "\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    EXPECT_FALSE(workspace.launch(script));
    EXPECT_FALSE(workspace.launch(Sandbox::path("outside/absent.desktop")));
    EXPECT_FALSE(QFile::exists(out));
    // Marked executable by the user: trusted.
    QFile::setPermissions(dropped, QFile::permissions(dropped) | QFile::ExeOwner);
    EXPECT_TRUE(workspace.launch(dropped));
    OVELIN_WAIT_UNTIL(QFile::exists(out), timeoutMs);
}

TEST_F(WorkspaceX11, OpensLocationsThroughTheirHandlers) {
    const QString home = Sandbox::path("home");
    const QString downloads = home + "/Downloads";
    const QString opened = Sandbox::path("out/opened");
    // GIO hands local files over as paths or file URIs.
    auto openedUri = [&] {
        const QString arg = record(opened).value(4);
        return arg.startsWith("file:") ? QUrl(arg).toLocalFile() : arg;
    };

    EXPECT_TRUE(workspace.openLocation(SystemLocation::home));
    OVELIN_WAIT_EQ(openedUri(), home, timeoutMs);

    // A missing Downloads folder is a failure, not a silent success.
    EXPECT_FALSE(workspace.openLocation(SystemLocation::downloads));
    ASSERT_TRUE(QDir().mkpath(downloads));
    EXPECT_TRUE(workspace.openLocation(SystemLocation::downloads));
    OVELIN_WAIT_EQ(openedUri(), downloads, timeoutMs);

    EXPECT_TRUE(workspace.openLocation(SystemLocation::trash));
    OVELIN_WAIT_UNTIL(openedUri().contains("rash"), timeoutMs);

    EXPECT_TRUE(workspace.hasApplicationFor(SystemLocation::calendar));
    EXPECT_TRUE(workspace.openLocation(SystemLocation::calendar));
    OVELIN_WAIT_UNTIL(QFile::exists(Sandbox::path("out/calendar")), timeoutMs);
    EXPECT_FALSE(QFile::exists(Sandbox::path("out/editor")));
    EXPECT_TRUE(workspace.hasApplicationFor(SystemLocation::reminders));
    EXPECT_TRUE(workspace.openLocation(SystemLocation::reminders));
    OVELIN_WAIT_UNTIL(QFile::exists(Sandbox::path("out/tasks")), timeoutMs);

    EXPECT_TRUE(workspace.openSystemDockSettings());
    OVELIN_WAIT_EQ(record(Sandbox::path("out/panel")).value(4), QStringLiteral("multitasking"),
                   timeoutMs);
}

// Dropped files: an entry takes them when its MimeType= covers each one's content (subtypes
// included), and gets them all in one start; the trash and the folders take any file, and what
// could not be moved or copied is told by name.
TEST_F(WorkspaceX11, OpensTrashesAndCopiesDroppedFiles) {
    const auto file = [](const QString& name, const QByteArray& content) {
        const QString path = Sandbox::path("home/" + name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return QUrl::fromLocalFile(path);
    };
    const QUrl text = file("notes.txt", "plain words\n");
    const QUrl source = file("main.c", "int main(void) { return 0; }\n");
    const QUrl image = QUrl::fromLocalFile(Sandbox::path("icon.png"));
    const QString notes = entry("ovelin-notes.desktop"), viewer = entry("ovelin-viewer.desktop");
    const struct {
        const char* what;
        QString entry;
        QList<QUrl> files;
        bool accepted;
    } cases[] = {
        {"text", notes, {text}, true},
        {"C source is text", notes, {text, source}, true},
        {"one image among texts", notes, {text, image}, false},
        {"image", viewer, {image}, true},
        {"text to the image viewer", viewer, {text}, false},
        {"an entry with no types", entry("org.ovelin.xeyes.desktop"), {text}, false},
        {"a missing entry", "/nowhere/gone.desktop", {text}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(workspace.acceptsFiles(c.entry, c.files), c.accepted);
    }

    ASSERT_TRUE(workspace.openFiles(notes, {text, source}));
    const QString out = Sandbox::path("out/notes");
    OVELIN_WAIT_UNTIL(QFile::exists(out), timeoutMs);
    EXPECT_EQ(record(out).mid(4), (QStringList{text.toLocalFile(), source.toLocalFile()}));
    EXPECT_FALSE(workspace.openFiles(Sandbox::path("outside/untrusted-actions.desktop"), {text}));

    QSignalSpy failed(&workspace, &Workspace::fileNotTransferred);
    const QString downloads = Sandbox::path("home/Downloads");
    ASSERT_TRUE(QDir().mkpath(downloads));
    workspace.transferFiles({source}, SystemLocation::downloads);
    OVELIN_WAIT_UNTIL(QFile::exists(downloads + "/main.c"), timeoutMs);
    EXPECT_TRUE(QFile::exists(source.toLocalFile())); // copied, not moved
    // Never over a file of the same name; a file that is gone stays gone.
    workspace.transferFiles({source, QUrl::fromLocalFile(Sandbox::path("home/gone.txt"))},
                            SystemLocation::downloads);
    OVELIN_WAIT_EQ(failed.size(), 2, timeoutMs);
    QStringList names{failed[0][1].toString(), failed[1][1].toString()};
    names.sort();
    EXPECT_EQ(names, (QStringList{"gone.txt", "main.c"}));
    EXPECT_EQ(failed[0][0].value<SystemLocation>(), SystemLocation::downloads);
    EXPECT_FALSE(failed[0][2].toString().isEmpty()); // the system's reason

    workspace.transferFiles({text}, SystemLocation::trash);
    OVELIN_WAIT_UNTIL(!QFile::exists(text.toLocalFile()), timeoutMs);
    EXPECT_TRUE(QFile::exists(Sandbox::path("data/Trash/files/notes.txt")));
    EXPECT_EQ(failed.size(), 2);
}

// Other windows' frames follow the window manager's events: a move, minimising, another
// workspace; and the active application's scope leaves the other applications' windows out.
TEST_F(WorkspaceX11, WindowFramesFollowTheWindowManager) {
    X11WindowFrames frames(*x11::Connection::fromQt());
    const auto any = [&] { return frames.frames(WindowFrames::Scope::anyWindow); };
    const auto active = [&] { return frames.frames(WindowFrames::Scope::activeApplication); };
    const auto xdotool = [](const QStringList& args) {
        return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
    };
    Started term(QStringLiteral("xterm"), {"-geometry", "80x10+100+100"});
    OVELIN_WAIT_EQ(x.clientsNamed("xterm").size(), 1, timeoutMs);
    const QString id = QString::number(x.clientsNamed("xterm").at(0));
    OVELIN_WAIT_EQ(any().size(), 1, timeoutMs);
    const QRect first = any().first();
    // Decorations included: the frame holds the client and openbox's title bar above it.
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", id});
    ASSERT_TRUE(geometry.waitForFinished(timeoutMs));
    QHash<QString, int> g;
    for (const QByteArray& line : geometry.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> kv = line.split('=');
        if (kv.size() == 2)
            g.insert(QString::fromLatin1(kv[0]), kv[1].toInt());
    }
    const QSize client(g.value("WIDTH"), g.value("HEIGHT"));
    // (xdotool's position of a reparented window is off; its size is the client's.)
    EXPECT_GT(first.height(), client.height());
    EXPECT_GE(first.width(), client.width());

    QSignalSpy changed(&frames, &WindowFrames::changed);
    ASSERT_TRUE(xdotool({"windowmove", id, "600", "400"}));
    OVELIN_WAIT_UNTIL(any().size() == 1 && any().first().topLeft() != first.topLeft(), timeoutMs);
    EXPECT_GT(changed.size(), 0);
    EXPECT_NEAR(any().first().left(), 600, 40);
    EXPECT_NEAR(any().first().top(), 400, 40);
    EXPECT_EQ(any().first().size(), first.size());

    ASSERT_TRUE(xdotool({"windowminimize", id}));
    OVELIN_WAIT_UNTIL(any().isEmpty(), timeoutMs);
    ASSERT_TRUE(xdotool({"windowactivate", id}));
    OVELIN_WAIT_EQ(any().size(), 1, timeoutMs);
    ASSERT_TRUE(xdotool({"set_desktop_for_window", id, "1"}));
    OVELIN_WAIT_UNTIL(any().isEmpty(), timeoutMs);
    ASSERT_TRUE(xdotool({"set_desktop", "1"}));
    OVELIN_WAIT_EQ(any().size(), 1, timeoutMs);
    ASSERT_TRUE(xdotool({"set_desktop_for_window", id, "0"}));
    ASSERT_TRUE(xdotool({"set_desktop", "0"}));
    OVELIN_WAIT_EQ(any().size(), 1, timeoutMs);

    // Eyes never take the focus: with the terminal active, only its frame is the active
    // application's.
    Started eyes(QStringLiteral("xeyes"), {"-geometry", "100x100+1000+100"});
    OVELIN_WAIT_EQ(any().size(), 2, timeoutMs);
    ASSERT_TRUE(xdotool({"windowactivate", id}));
    OVELIN_WAIT_EQ(active(),
                   QList<QRect>{any().contains(active().value(0)) ? active().value(0) : QRect()},
                   timeoutMs);
    OVELIN_WAIT_EQ(active().size(), 1, timeoutMs);
    EXPECT_NEAR(active().first().left(), 600, 40);
}

TEST_F(WorkspaceX11, NamesAndIconsOfEntries) {
    const QString client = entry("ovelin-test-client.desktop");
    EXPECT_EQ(workspace.applicationName(client), "Testprogramm"); // LANGUAGE=de
    EXPECT_EQ(workspace.applicationName("/nowhere/org.example.Gone.desktop"), "org.example.Gone");
    const QIcon icon = workspace.applicationIcon(client);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
    // Icon= naming an unthemed pixmap (mini.xterm).
    EXPECT_FALSE(workspace.applicationIcon(xtermEntry).isNull());
    const QIcon generic = workspace.applicationIcon("/nowhere/org.example.Gone.desktop");
    EXPECT_FALSE(generic.isNull());
    EXPECT_EQ(generic.name(), "application-x-executable");
}

TEST_F(WorkspaceX11, ReadsTheDesktopsReduceMotionSetting) {
    GSettings* gnome = g_settings_new("org.gnome.desktop.interface");
    const QString kdeglobals = Sandbox::path("config/kdeglobals");
    // Each step changes one input and flips the value, so a step the workspace missed cannot
    // pass on the value its predecessor left.
    struct {
        const char* what;
        bool animations;
        const char* kde; // kdeglobals content, or nullptr for none
        bool reduced;
    } steps[] = {
        {"GNOME animations off", false, nullptr, true},
        {"defaults", true, nullptr, false},
        {"KDE factor 0", true, "[KDE]\nAnimationDurationFactor=0\n", true},
        {"KDE factor 0.5", true, "[KDE]\nAnimationDurationFactor=0.5\n", false},
        {"GNOME animations off beside KDE 0.5", false, "[KDE]\nAnimationDurationFactor=0.5\n", true},
        {"GNOME animations back on", true, "[KDE]\nAnimationDurationFactor=0.5\n", false},
        {"KDE factor 0 again", true, "[KDE]\nAnimationDurationFactor=0\n", true},
        {"KDE file without the key", true, "[General]\nx=1\n", false},
        {"KDE factor 0 once more", true, "[KDE]\nAnimationDurationFactor=0\n", true},
        {"KDE file that is not a key file", true, "\x01\x02garbage", false},
        {"KDE factor 0 last", true, "[KDE]\nAnimationDurationFactor=0\n", true},
        {"KDE file removed", true, nullptr, false},
    };
    bool animations = true;
    const char* kde = nullptr;
    for (const auto& c : steps) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(workspace.reduceMotion(), c.reduced) << "each step must flip the value";
        if (c.animations != animations)
            g_settings_set_boolean(gnome, "enable-animations", c.animations);
        if (!c.kde) {
            QFile::remove(kdeglobals);
        } else if (!kde || qstrcmp(kde, c.kde) != 0) {
            // Replaced whole, as KDE writes it, so no half-written file is ever read.
            QSaveFile file(kdeglobals);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.kde);
            ASSERT_TRUE(file.commit());
        }
        animations = c.animations;
        kde = c.kde;
        // Followed through the settings' signal and a file watch, not read on every call.
        OVELIN_WAIT_EQ(workspace.reduceMotion(), c.reduced, timeoutMs);
    }
    g_settings_reset(gnome, "enable-animations");
    g_object_unref(gnome);
}

// GNOME's high-contrast switch or a HighContrast GTK theme; each change is announced.
TEST_F(WorkspaceX11, ReadsAndFollowsTheDesktopsHighContrast) {
    GSettings* a11y = g_settings_new("org.gnome.desktop.a11y.interface");
    GSettings* gnome = g_settings_new("org.gnome.desktop.interface");
    QSignalSpy changed(&workspace, &Workspace::highContrastChanged);
    const struct {
        const char* what;
        bool highContrast;
        const char* gtkTheme;
        bool expected;
    } cases[] = {
        {"defaults", false, "Adwaita", false},
        {"the switch", true, "Adwaita", true},
        {"the theme", false, "HighContrast", true},
        {"the inverse theme", false, "HighContrastInverse", true},
        {"another theme", false, "Adwaita-dark", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = changed.size();
        g_settings_set_boolean(a11y, "high-contrast", c.highContrast);
        g_settings_set_string(gnome, "gtk-theme", c.gtkTheme);
        EXPECT_EQ(workspace.highContrast(), c.expected);
        // Every case after the first changes a setting.
        if (&c != &cases[0]) {
            OVELIN_WAIT_UNTIL(changed.size() > before, timeoutMs);
        }
    }
    g_settings_reset(a11y, "high-contrast");
    g_settings_reset(gnome, "gtk-theme");
    g_object_unref(a11y);
    g_object_unref(gnome);
}

TEST_F(WorkspaceX11, ListsAndClosesAnApplicationsWindowsByTitle) {
    EXPECT_TRUE(workspace.windows(xtermEntry).isEmpty());
    Started first(QStringLiteral("xterm"), {"-T", QStringLiteral("Erste Ünïcode")});
    OVELIN_WAIT_EQ(x.clientsNamed("xterm").size(), 1, timeoutMs);
    Started second(QStringLiteral("xterm"), {"-T", QStringLiteral("second")});
    OVELIN_WAIT_EQ(workspace.windows(xtermEntry).size(), 2, timeoutMs);
    QStringList titles;
    for (const AppWindow& w : workspace.windows(xtermEntry))
        titles << w.title;
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Erste Ünïcode", "second"}));

    // Closing asks politely: the terminal exits by itself.
    const quint32 closing = x.clientsNamed("xterm").at(0);
    ASSERT_TRUE(workspace.closeWindow(closing));
    ASSERT_TRUE(first.process.waitForFinished(timeoutMs));
    OVELIN_WAIT_EQ(workspace.windows(xtermEntry).size(), 1, timeoutMs);
    // Only tracked windows are touched: not one that is gone, not one no window manager lists.
    EXPECT_FALSE(workspace.closeWindow(closing));
    const xcb_window_t unlisted = x.createOverlay(QRect(0, 0, 10, 10));
    EXPECT_FALSE(workspace.activateWindow(unlisted));
    x.destroy(unlisted);
    EXPECT_TRUE(workspace.activateWindow(workspace.windows(xtermEntry).at(0).id));
}

TEST_F(WorkspaceX11, RunsDesktopActionsOfTrustedEntriesOnly) {
    const QString entryPath = entry("ovelin-actions.desktop");
    EXPECT_EQ(workspace.desktopActions(entryPath),
              (QList<DesktopAction>{{"new-window", "Neues Fenster"}, {"private", "Private"}}));
    ASSERT_TRUE(workspace.launchAction(entryPath, QStringLiteral("new-window")));
    OVELIN_WAIT_UNTIL(QFile::exists(Sandbox::path("out/new-window")), timeoutMs);
    EXPECT_FALSE(QFile::exists(Sandbox::path("out/main")));
    // An action the entry does not declare, and a missing entry, start nothing.
    EXPECT_FALSE(workspace.launchAction(entryPath, QStringLiteral("nope")));
    EXPECT_TRUE(workspace.desktopActions(Sandbox::path("missing.desktop")).isEmpty());
    // Outside the application dirs and not marked executable: refused like a launch.
    const QString untrusted = Sandbox::path("outside/untrusted-actions.desktop");
    EXPECT_FALSE(workspace.launchAction(untrusted, QStringLiteral("go")));
}

TEST_F(WorkspaceX11, EmptiesTheTrashWithoutFollowingLinks) {
    const QDir r(Sandbox::path(""));
    ASSERT_TRUE(r.mkpath("data/Trash/files/folder/deeper"));
    ASSERT_TRUE(r.mkpath("data/Trash/info"));
    ASSERT_TRUE(r.mkpath("keep"));
    Sandbox::writeFile("data/Trash/files/folder/deeper/note.txt", "x");
    Sandbox::writeFile("data/Trash/files/.hidden", "x");
    Sandbox::writeFile("data/Trash/info/folder.trashinfo", "[Trash Info]\nPath=/x\n");
    Sandbox::writeFile("keep/precious.txt", "keep me");
    // A trashed link to a folder outside the trash: the link goes, the folder stays.
    ASSERT_TRUE(QFile::link(Sandbox::path("keep"), Sandbox::path("data/Trash/files/link")));

    EXPECT_TRUE(workspace.emptyTrash());
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_TRUE(QDir(Sandbox::path("data/Trash/files")).entryList(all).isEmpty());
    EXPECT_TRUE(QDir(Sandbox::path("data/Trash/info")).entryList(all).isEmpty());
    EXPECT_TRUE(QFile::exists(Sandbox::path("keep/precious.txt")));
    // An empty trash empties again.
    EXPECT_TRUE(workspace.emptyTrash());
}

TEST_F(WorkspaceX11, WindowsWithoutAnEntryAreGroupedByClassWithTheirOwnIcon) {
    // The fixture's probe window (no class, no title) is gone once its destruction is seen.
    OVELIN_WAIT_UNTIL(workspace.windowGroups().isEmpty(), timeoutMs);
    Started xclock(QStringLiteral("xclock"));
    OVELIN_WAIT_UNTIL(!workspace.windowGroups().isEmpty(), timeoutMs);
    EXPECT_EQ(workspace.windowGroups(), (QList<WindowGroup>{{"XClock", "XClock"}}));
    EXPECT_FALSE(workspace.runningApplicationPaths().contains("XClock"));

    // A small client of our own, two windows of one class, the second with two icon sizes.
    QList<uint32_t> icon{2, 2, 0xffff0000, 0xffff0000, 0xffff0000, 0xffff0000, 3, 4};
    for (int i = 0; i < 12; ++i)
        icon << 0xff00ff00;
    const xcb_window_t first = x.createWindow(QStringLiteral("tinytool"), QStringLiteral("Tiny"));
    OVELIN_WAIT_EQ(workspace.groupWindows(QStringLiteral("Tiny")).size(), 1, timeoutMs);
    const xcb_window_t second = x.createWindow(QStringLiteral("tinytool"), QStringLiteral("Tiny"));
    x.setIcon(second, icon);
    OVELIN_WAIT_EQ(workspace.groupWindows(QStringLiteral("Tiny")).size(), 2, timeoutMs);
    EXPECT_EQ(workspace.windowGroups().size(), 2); // one tile for both windows
    // The most recent window first; its largest icon, unscaled.
    EXPECT_EQ(workspace.groupWindows(QStringLiteral("Tiny")).first().id, second);
    const QIcon tinyIcon = workspace.groupIcon(QStringLiteral("Tiny"));
    const QImage image = tinyIcon.pixmap(QSize(64, 64)).toImage();
    EXPECT_EQ(image.size(), QSize(3, 4));
    EXPECT_EQ(image.pixel(1, 1), 0xff00ff00);
    // No icon of its own: the generic one.
    EXPECT_FALSE(workspace.groupIcon(QStringLiteral("XClock")).isNull());

    // Once an entry claims the class, the windows belong to it and the group is gone.
    Sandbox::write("data/applications/tiny.desktop", "Name=Tiny\nExec=true\nStartupWMClass=Tiny");
    OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(entry("tiny.desktop")),
                      timeoutMs);
    EXPECT_EQ(workspace.windowGroups(), (QList<WindowGroup>{{"XClock", "XClock"}}));
    x.destroy(first);
    x.destroy(second);
}

TEST_F(WorkspaceX11, ListsInstalledApplicationsByLocalisedName) {
    const QList<InstalledApplication> apps = workspace.installedApplications();
    EXPECT_TRUE(apps.contains(
        InstalledApplication{entry("ovelin-test-client.desktop"), QStringLiteral("Testprogramm")}));
    for (const InstalledApplication& app : apps) {
        // Hidden from menus: not offered.
        EXPECT_NE(app.path, entry("gnome-multitasking-panel.desktop"));
        EXPECT_TRUE(app.path.endsWith(QLatin1String(".desktop"))) << app.path.toStdString();
    }
    for (qsizetype i = 1; i < apps.size(); ++i)
        EXPECT_LE(QString::localeAwareCompare(apps[i - 1].name, apps[i].name), 0);
}

TEST_F(WorkspaceX11, FollowsWindowsThatDemandAttention) {
    Started xterm(QStringLiteral("xterm"));
    OVELIN_WAIT_EQ(x.clientsNamed("xterm").size(), 1, timeoutMs);
    OVELIN_WAIT_UNTIL(workspace.runningApplicationPaths().contains(xtermEntry), timeoutMs);
    const xcb_window_t nagger = x.createWindow(QStringLiteral("nagger"), QStringLiteral("Nagger"));
    OVELIN_WAIT_EQ(workspace.groupWindows(QStringLiteral("Nagger")).size(), 1, timeoutMs);
    // The window manager refuses attention to the focused window: focus goes elsewhere first.
    const xcb_window_t other = x.createWindow(QStringLiteral("other"), QStringLiteral("Other"));
    OVELIN_WAIT_EQ(x.activeWindow(), other, timeoutMs);
    EXPECT_TRUE(workspace.urgentApplicationPaths().isEmpty());

    QSignalSpy changed(&workspace, &Workspace::runningApplicationsChanged);
    x.addState(x.clientsNamed("xterm").first(), "_NET_WM_STATE_DEMANDS_ATTENTION");
    x.addState(nagger, "_NET_WM_STATE_DEMANDS_ATTENTION");
    OVELIN_WAIT_UNTIL(workspace.urgentApplicationPaths().contains(xtermEntry), timeoutMs);
    OVELIN_WAIT_UNTIL(workspace.urgentWindowGroups().contains(QStringLiteral("Nagger")), timeoutMs);
    EXPECT_GE(changed.count(), 1);
    x.destroy(nagger);
    OVELIN_WAIT_UNTIL(workspace.urgentWindowGroups().isEmpty(), timeoutMs);
    x.destroy(other);
}
