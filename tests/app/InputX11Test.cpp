// The keyboard and mouse paths into the bar, driven as a user would: XTest input (keys through
// xdotool) against the whole program in this process, on a real X server with openbox.

#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "bar/ApplicationTile.h"
#include "bar/DockBarView.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanel.h"
#include "panels/DockPanelController.h"
#include "platform/linux/X11KeyGrab.h"
#include "platform/linux/X11NumberShortcuts.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 15000)

namespace ovelin {
namespace {

using testing::X11Probe;

using testing::xdotool;

class InputX11 : public ::testing::Test {
protected:
    QTemporaryDir home;
    X11Probe x;
    std::vector<std::unique_ptr<QProcess>> clients;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(x.ok());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        ASSERT_TRUE(x.waitForWindowManager());
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = false;
        p.launchAtLogin = false;
        QDir().mkpath(home.filePath("config/ovelin"));
        QFile f(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*PreferencesJson::encode(p));
    }

    void TearDown() override {
        for (auto& client : clients) {
            client->kill();
            client->waitForFinished();
        }
    }

    // An entry outside the application folders: executable, so it may be launched.
    QString writeApplication(const QString& name, const QString& exec, const QString& extra = {}) {
        const QString path = home.filePath(name + QStringLiteral(".desktop"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
                "\nExec=" + exec.toUtf8() + "\n" + extra.toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }

    QProcess& start(const QString& program, const QStringList& arguments = {}) {
        clients.push_back(std::make_unique<QProcess>());
        clients.back()->start(program, arguments);
        EXPECT_TRUE(clients.back()->waitForStarted());
        return *clients.back();
    }

    static DockBarView* onlyBar(CompositionRoot& root) {
        const QList<DockPanel*> panels = root.runtime().controller().panels();
        return panels.size() == 1 ? qobject_cast<DockBarView*>(panels.first()->content()) : nullptr;
    }

    // Waits until the bar stands still where Qt believes it is: a new tile grows the bar, and
    // the window manager moves its window a moment later.
    void settle(DockBarView* bar) {
        QWidget* panel = bar->window();
        WAIT_UNTIL(!bar->isAnimating() &&
                   x.geometry(static_cast<xcb_window_t>(panel->winId())) == panel->geometry());
    }

    // Puts the pointer on a widget with XTest motion, as a mouse would, until the server's
    // pointer is over it in Qt's eyes too (a bar that just grew may still move).
    bool pointAt(QPointer<QWidget> widget, QPoint local = {}) {
        QElapsedTimer waited;
        waited.start();
        while (widget && waited.elapsed() < 15000) {
            const QPoint at = widget->mapToGlobal(local.isNull() ? widget->rect().center() : local);
            x.movePointer(at.x(), at.y());
            if (QTest::qWaitFor([&] { return QApplication::widgetAt(QCursor::pos()) == widget; },
                                500))
                return true;
        }
        return false;
    }
};

TEST_F(InputX11, SuperDigitOpensThatApplicationOfTheBar) {
    const QString first = home.filePath(QStringLiteral("first-launched"));
    const QString second = home.filePath(QStringLiteral("second-launched"));
    const QString one = writeApplication(QStringLiteral("One"), QStringLiteral("touch ") + first);
    const QString two = writeApplication(QStringLiteral("Two"), QStringLiteral("touch ") + second);
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(onlyBar(root));
    DockBarView* bar = onlyBar(root);
    root.model().updateDisplay(bar->screenID(), [&](DockDisplayPreferences& c) {
        c.appPaths = {one, two};
    });
    WAIT_UNTIL(bar->applicationPaths() == (QStringList{one, two}));

    // The pointer away from the bar: the keys still reach the bar of its display.
    x.movePointer(200, 200);
    ASSERT_TRUE(xdotool({"key", "super+2"}));
    WAIT_UNTIL(QFile::exists(second));
    EXPECT_FALSE(QFile::exists(first));
    // With Num Lock on too, and a digit without a tile does nothing.
    ASSERT_TRUE(xdotool({"key", "Num_Lock", "super+1", "super+7", "Num_Lock"}));
    WAIT_UNTIL(QFile::exists(first));
}

TEST_F(InputX11, KeysAnotherProgramHoldsAreLeftToIt) {
    // Another program holds Super+3 before Ovelin starts.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    const x11::DigitKeys keys = x11::digitKeys(other);
    ASSERT_NE(keys.keycodes[2], 0);
    xcb_generic_error_t* error = xcb_request_check(
        other, xcb_grab_key_checked(other, 0, root, keys.superMask, keys.keycodes[2],
                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    X11NumberShortcuts shortcuts;
    EXPECT_EQ(shortcuts.takenDigits(), QList<int>{3});
    EXPECT_TRUE(shortcuts.isActive());
    QSignalSpy pressed(&shortcuts, &NumberShortcuts::pressed);
    ASSERT_TRUE(xdotool({"key", "super+3", "super+4"}));
    WAIT_UNTIL(pressed.count() == 1);
    EXPECT_EQ(pressed.first().first().toInt(), 4);
    // The other program got its key.
    bool otherGotIt = false;
    WAIT_UNTIL(([&] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(other)) {
            const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
            otherGotIt = otherGotIt || ((event->response_type & 0x7f) == XCB_KEY_PRESS &&
                                        key->detail == keys.keycodes[2]);
            free(event);
        }
        return otherGotIt;
    }()));
    xcb_disconnect(other);
}

QList<AppWindow> windowsOf(DockApplicationTile* tile, DockAppModel& model) {
    return tile->isGroup() ? model.groupWindows(tile->groupKey())
                           : model.applicationWindows(tile->path());
}

// The first tile of windows that have no desktop entry (xeyes has none).
DockApplicationTile* groupTile(DockBarView* bar, int windows, DockAppModel& model) {
    for (int i = 0; DockApplicationTile* tile = bar->applicationTile(i); ++i) {
        if (tile->isGroup() && model.groupWindows(tile->groupKey()).size() == windows)
            return tile;
    }
    return nullptr;
}

DockApplicationTile* tileWithWindows(DockBarView* bar, int windows, DockAppModel& model) {
    for (int i = 0; DockApplicationTile* tile = bar->applicationTile(i); ++i) {
        if (windowsOf(tile, model).size() == windows)
            return tile;
    }
    return nullptr;
}

TEST_F(InputX11, QuitFromATilesMenuClosesItsWindows) {
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(onlyBar(root));
    DockBarView* bar = onlyBar(root);
    QProcess& eyes = start(QStringLiteral("xeyes"));
    WAIT_UNTIL(groupTile(bar, 1, root.model()));
    DockApplicationTile* tile = groupTile(bar, 1, root.model());
    WAIT_UNTIL(tile->isVisible());
    settle(bar);

    ASSERT_TRUE(pointAt(tile));
    x.click(3);
    WAIT_UNTIL(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    // Guarded: the menu deletes itself when it closes.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* quit = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Quit"))
            quit = action;
    }
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(pointAt(menu.data(), menu->actionGeometry(quit).center()));
    ASSERT_TRUE(menu);
    x.click(1);
    // The window manager asks xeyes to close its window; it ends.
    WAIT_UNTIL(eyes.state() == QProcess::NotRunning);
    WAIT_UNTIL(!groupTile(bar, 1, root.model()));
}

TEST_F(InputX11, TheWheelOverATileCyclesItsWindows) {
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(onlyBar(root));
    DockBarView* bar = onlyBar(root);
    // xterm takes the focus (xeyes never does, so it never becomes the active window).
    start(QStringLiteral("xterm"));
    start(QStringLiteral("xterm"));
    WAIT_UNTIL(tileWithWindows(bar, 2, root.model()));
    DockApplicationTile* tile = tileWithWindows(bar, 2, root.model());
    QList<quint32> windows;
    for (const AppWindow& w : windowsOf(tile, root.model()))
        windows << w.id;
    WAIT_UNTIL(tile->isVisible());
    settle(bar);

    ASSERT_TRUE(pointAt(tile));
    // Each notch activates the other window.
    for (int notch = 0; notch < 2; ++notch) {
        // The bar has seen which window is active.
        WAIT_UNTIL(windowsOf(tile, root.model()).first().id == x.activeWindow());
        const xcb_window_t before = x.activeWindow();
        x.click(5);
        if (!QTest::qWaitFor([&] { return x.activeWindow() != before; }, 15000)) {
            QString ids;
            for (const AppWindow& w : windowsOf(tile, root.model()))
                ids += QString::number(w.id, 16) + QLatin1Char(' ');
            FAIL() << "active " << std::hex << before << " windows " << ids.toStdString()
                   << " under pointer "
                   << (QApplication::widgetAt(QCursor::pos())
                           ? QApplication::widgetAt(QCursor::pos())->metaObject()->className()
                           : "none");
        }
        WAIT_UNTIL(x.activeWindow() != before && windows.contains(x.activeWindow()));
    }
}

// Another program drags a text file (XDND, text/uri-list) onto the bar: the tile whose entry
// takes text lights while the drag is over it and is started with the file; the one that takes
// only images stays dim and the drop is refused, so the source hears so.
TEST_F(InputX11, FilesDraggedOntoATileOpenWithItWhenItsTypesTakeThem) {
    const QString client = QStringLiteral(OVELIN_TEST_CLIENT);
    // The handlers are copies of the client (not links, which /proc/PID/exe resolves): the
    // source's window matches neither entry.
    const auto handler = [&](const QString& name) {
        const QString link = home.filePath(name);
        EXPECT_TRUE(QFile::copy(client, link));
        return link + " --no-window --argv-out " + home.filePath(name + "-opened");
    };
    const QString notesOut = home.filePath(QStringLiteral("notes-opened"));
    const QString viewerOut = home.filePath(QStringLiteral("viewer-opened"));
    const QString notes = writeApplication(QStringLiteral("Notes"), handler("notes") + " %F",
                                           QStringLiteral("MimeType=text/plain;\n"));
    const QString viewer = writeApplication(QStringLiteral("Viewer"), handler("viewer") + " %U",
                                            QStringLiteral("MimeType=image/png;\n"));
    const QString text = home.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain words\n");
    }
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(onlyBar(root));
    DockBarView* bar = onlyBar(root);
    root.model().updateDisplay(bar->screenID(), [&](DockDisplayPreferences& c) {
        c.appPaths = {notes, viewer};
    });
    QProcess& source = start(client, {QStringLiteral("--drag"),
                                      QString::fromUtf8(QUrl::fromLocalFile(text).toEncoded())});
    xcb_window_t window = XCB_NONE;
    WAIT_UNTIL((window = [&] {
                   for (const xcb_window_t c : x.clientList()) {
                       if (x.cardinal(c, "_NET_WM_PID") == std::uint32_t(source.processId()) &&
                           x.isViewable(c))
                           return c;
                   }
                   return xcb_window_t(XCB_NONE);
               }()) != XCB_NONE);
    // The source's window is running: its tile joins the bar, which grows, then stands still.
    const auto groupTile = [&] {
        for (const DockApplicationTile* t : bar->findChildren<DockApplicationTile*>()) {
            if (t->isGroup())
                return true;
        }
        return false;
    };
    WAIT_UNTIL(groupTile() && bar->applicationPaths() == (QStringList{notes, viewer}));
    settle(bar);
    // Well away from the bar, which it would otherwise sit under.
    ASSERT_TRUE(xdotool({"windowmove", QString::number(window), "40", "40"}));
    WAIT_UNTIL(x.geometry(window).top() < 200);
    const QRect from = x.geometry(window);

    // Drag events the bar hears.
    struct Drags : QObject {
        int moves = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            moves += e->type() == QEvent::DragMove;
            return false;
        }
    } drags;
    bar->installEventFilter(&drags);
    // Pressed in the source's window, then in steps onto tile i, until the bar has heard a few
    // moves of the drag over it.
    const auto dragOnto = [&](int i) {
        const QPoint target =
            bar->applicationTile(i)->mapToGlobal(bar->applicationTile(i)->rect().center());
        x.movePointer(from.center().x(), from.center().y());
        x.press();
        x.fakeRelativeMotion(5, 5);
        const QPoint rest = target - from.center() - QPoint(5, 5);
        for (int step = 0; step < 4; ++step)
            x.fakeRelativeMotion(rest.x() / 4, rest.y() / 4);
        x.fakeRelativeMotion(rest.x() - 4 * (rest.x() / 4), rest.y() - 4 * (rest.y() / 4));
        // Qt's source grabs the pointer a moment after the press and follows only later
        // movements: nudge until the bar hears them.
        drags.moves = 0;
        for (int nudge = 0; nudge < 60 && drags.moves < 3; ++nudge) {
            x.fakeRelativeMotion(nudge % 2 ? 1 : -1, 0);
            const int before = drags.moves;
            (void)QTest::qWaitFor([&] { return drags.moves > before; }, 250);
        }
        ASSERT_GE(drags.moves, 3);
    };

    dragOnto(1); // the viewer: stays dim
    WAIT_UNTIL(bar->tileEmphasis(1) < 0.05);
    x.release();
    WAIT_UNTIL(source.canReadLine());
    EXPECT_EQ(source.readLine().trimmed(), "refused");
    EXPECT_FALSE(QFile::exists(viewerOut));

    dragOnto(0); // the notes
    WAIT_UNTIL(bar->tileEmphasis(0) > 0.9);
    x.release();
    WAIT_UNTIL(source.canReadLine());
    EXPECT_EQ(source.readLine().trimmed(), "dropped");
    WAIT_UNTIL(QFile::exists(notesOut));
    QFile opened(notesOut);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const QList<QByteArray> args = opened.readAll().split('\0');
    EXPECT_TRUE(args.contains(text.toUtf8()));
    EXPECT_EQ(bar->config().appPaths, (QStringList{notes, viewer})); // nothing pinned
}

} // namespace
} // namespace ovelin
