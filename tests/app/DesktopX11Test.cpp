#include "ProgramHome.h"
#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "app/StatusMenu.h"
#include "bar/ApplicationTile.h"
#include "bar/BarNotice.h"
#include "bar/Buttons.h"
#include "bar/DockBarView.h"
#include "bar/NameLabel.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanelController.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "platform/linux/LinuxScreenWatch.h"
#include "platform/linux/X11WindowFrames.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 8000)

namespace ovelin {
namespace {

using testing::X11Probe;

// A desktop notification server on the test's private session bus.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList summaries;

public Q_SLOTS:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int) {
        summaries << summary;
        return uint(summaries.size());
    }
};

// The desktop a new user most likely has: one 1920x1080 screen, a 30-pixel bottom panel with a
// tray (tint2), openbox and a compositor. The whole program runs in this process; what is
// checked is what the X server has.
class DesktopX11 : public ::testing::Test, protected testing::ProgramHome {
protected:
    X11Probe x;
    QProcess panel;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(x.ok());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(x.waitForWindowManager());
        panel.start(QStringLiteral("tint2"),
                    {QStringLiteral("-c"), QStringLiteral("/etc/xdg/tint2/tint2rc")});
        ASSERT_TRUE(panel.waitForStarted());
        // Ready once its strut is on the root's client list and its tray is claimed.
        WAIT_UNTIL(panelStrut() == 30u);
        WAIT_UNTIL(QSystemTrayIcon::isSystemTrayAvailable());
    }

    void TearDown() override {
        panel.terminate();
        panel.waitForFinished();
    }

    std::uint32_t panelStrut() {
        for (const xcb_window_t w : x.clientList()) {
            const QList<std::uint32_t> s = x.cardinals(w, "_NET_WM_STRUT_PARTIAL");
            if (s.size() == 12 && s[3] > 0)
                return s[3];
        }
        return 0;
    }

    // The input shape is the bar's plate: every pixel of it takes the pointer, the room the
    // window keeps for magnified icons takes none.
    bool takesPointerOnItsPlate(DockPanel& bar) {
        const auto w = xcb_window_t(bar.winId());
        const QRect plate = bar.restingFrame().toRect().translated(-x.geometry(w).topLeft());
        return x.inputShape(w) == QList<QRect>{plate};
    }

    // Puts the pointer on a child widget of the bar and waits for its name beside the bar. The
    // place is taken from the X server (the window's root position) and the widget's place
    // inside its window: Qt's own idea of a top-level's position can lag behind the server's.
    // It aims again every 2 s, a pixel to one side and then the other, as a hand does. Returns
    // the label's window as the server has it, empty when the name did not show.
    QRect nameShows(QWidget* target, const QString& text) {
        auto* bar = qobject_cast<DockBarView*>(target->parentWidget());
        const auto shown = [&] {
            const NameLabel* label = bar ? bar->nameLabel() : nullptr;
            return label && label->item() == target && label->text() == text &&
                   x.isViewable(labelWindow(*bar));
        };
        for (int aim = 0; aim < 6; ++aim) {
            const QWidget* top = target->window();
            const QPoint at = x.geometry(xcb_window_t(top->winId())).topLeft() +
                              target->mapTo(top, target->rect().center());
            x.movePointer(at.x() + (aim % 2 ? 1 : -1), at.y());
            if (QTest::qWaitFor(shown, 2000))
                break;
        }
        // No plain tooltip over the icon besides it.
        EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == text);
        return shown() ? x.geometry(labelWindow(*bar)) : QRect();
    }

    // The label's own window as it is now (the widget's cached id can outlive a recreated one).
    static xcb_window_t labelWindow(const DockBarView& bar) {
        const QWindow* w = bar.nameLabel()->windowHandle();
        return w ? xcb_window_t(w->winId()) : XCB_NONE;
    }

    // A bar that stays, on the server: mapped at its frame, the pointer taken on its plate only,
    // and the edge from the screen's bottom to the plate's top reserved over the plate's extent.
    bool inPlace(DockPanel& bar) {
        const auto w = xcb_window_t(bar.winId());
        const QRect rest = bar.restingFrame().toRect();
        const QRect screen = bar.screen()->geometry();
        const QList<std::uint32_t> strut{0,
                                         0,
                                         0,
                                         std::uint32_t(screen.bottom() + 1 - rest.y()),
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         0,
                                         std::uint32_t(rest.x()),
                                         std::uint32_t(rest.x() + rest.width() - 1)};
        return x.isViewable(w) && x.geometry(w) == bar.windowFrame().toRect() &&
               x.inputShape(w) == QList<QRect>{rest.translated(-x.geometry(w).topLeft())} &&
               x.cardinals(w, "_NET_WM_STRUT_PARTIAL") == strut;
    }

    bool allInPlace(CompositionRoot& root, int count) {
        const QList<DockPanel*> bars = root.runtime().controller().panels();
        return bars.size() == count &&
               std::all_of(bars.begin(), bars.end(), [&](DockPanel* b) { return inPlace(*b); });
    }

    // Starts an xterm at an X geometry and answers its window (by its process: bars come and go
    // on the client list too) once the window manager lists it and it is shown; none when it
    // did not come.
    xcb_window_t startTerminal(QProcess& term, const char* geometry) {
        term.start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), geometry});
        if (!term.waitForStarted())
            return XCB_NONE;
        const auto pid = std::uint32_t(term.processId());
        xcb_window_t client = XCB_NONE;
        const bool came = QTest::qWaitFor(
            [&] {
                for (const xcb_window_t c : x.clientList()) {
                    if (x.cardinal(c, "_NET_WM_PID") == pid && x.isViewable(c))
                        client = c;
                }
                return client != XCB_NONE;
            },
            8000);
        return came ? client : XCB_NONE;
    }

    template <typename T> static T* find(DockPanel& bar, const std::function<bool(T*)>& match) {
        for (T* w : bar.content()->findChildren<T*>()) {
            if (match(w))
                return w;
        }
        return nullptr;
    }
};

TEST_F(DesktopX11, AWideBarTakesThePointerOverItsWholePlateWhateverHappensToIt) {
    seed(true, false);
    CompositionRoot root;
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    WAIT_UNTIL(x.isViewable(w) && x.geometry(w) == bar->windowFrame().toRect());
    ASSERT_GT(x.geometry(w).width(), 720);
    // Above the panel, not on it.
    EXPECT_EQ(x.geometry(w).bottom() + 1, 1080 - 30 - 10);
    WAIT_UNTIL(takesPointerOnItsPlate(*bar));

    // The far end answers the pointer, and the dock window shows names though it is never
    // the active window.
    auto* trash = find<ShortcutButton>(
        *bar, [](ShortcutButton* b) { return b->title() == QStringLiteral("Trash"); });
    ASSERT_NE(trash, nullptr);
    EXPECT_FALSE(nameShows(trash, QStringLiteral("Trash")).isEmpty());
    EXPECT_NE(x.activeWindow(), w);

    // Growing while shown: the new part takes the pointer too.
    const int before = x.geometry(w).width();
    root.model().pinApplication(QUrl::fromLocalFile(writeApplication("Probe Editor")));
    WAIT_UNTIL(x.geometry(w).width() > before);
    WAIT_UNTIL(takesPointerOnItsPlate(*bar));
    auto* tile = find<DockApplicationTile>(*bar, [](DockApplicationTile*) { return true; });
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(nameShows(tile, QStringLiteral("Probe Editor")).isEmpty());

    // Moving to the left edge.
    root.model().setPosition(DockPosition::left);
    WAIT_UNTIL(x.geometry(w).height() > x.geometry(w).width());
    WAIT_UNTIL(takesPointerOnItsPlate(*bar));

    // Hidden from the tray menu: no pixel takes the pointer.
    root.statusMenu().hideDock();
    WAIT_UNTIL(x.inputShape(w).isEmpty());
    root.statusMenu().showDock();
    WAIT_UNTIL(takesPointerOnItsPlate(*bar));
}

// The window keeps clear room beyond the plate, away from the edge, for the largest magnified
// icon: the plate stays where it rests, only it takes the pointer and only it is reserved. A
// tile's name shows outside that room, across from the tile.
TEST_F(DesktopX11, MagnifiedIconsHaveRoomAndNamesShowBesideTheBar) {
    seed(true, false);
    CompositionRoot root;
    root.launch();
    root.model().pinApplication(QUrl::fromLocalFile(writeApplication("Probe Editor")));
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const auto settled = [&] {
        return x.isViewable(w) && x.geometry(w) == bar->windowFrame().toRect() &&
               bar->animation() == nullptr && takesPointerOnItsPlate(*bar);
    };

    for (const DockPosition edge : {DockPosition::bottom, DockPosition::left}) {
        SCOPED_TRACE(static_cast<int>(edge));
        root.model().setPosition(edge);
        WAIT_UNTIL(bar->position() == edge && settled());
        const QRect window = x.geometry(w);
        const QRect plate = bar->restingFrame().toRect();
        const int room = int(bar->headroom());
        EXPECT_GE(room, 10);
        const QRect expected = edge == DockPosition::bottom ? plate.adjusted(0, -room, 0, 0)
                                                            : plate.adjusted(0, 0, room, 0);
        EXPECT_EQ(window, expected);
        // Reserved from the screen edge to the plate's far side, not the window's.
        const QList<std::uint32_t> strut = x.cardinals(w, "_NET_WM_STRUT_PARTIAL");
        ASSERT_EQ(strut.size(), 12);
        if (edge == DockPosition::bottom)
            EXPECT_EQ(strut[3], std::uint32_t(1080 - plate.y()));
        else
            EXPECT_EQ(strut[0], std::uint32_t(plate.x() + plate.width()));

        // The name: outside the window, across from the tile, and no plain tooltip.
        auto* tile = find<DockApplicationTile>(*bar, [](DockApplicationTile*) { return true; });
        ASSERT_NE(tile, nullptr);
        const QRect label = nameShows(tile, QStringLiteral("Probe Editor"));
        ASSERT_FALSE(label.isEmpty());
        const QRect onScreen(window.topLeft() + tile->mapTo(bar, QPoint(0, 0)), tile->size());
        if (edge == DockPosition::bottom) {
            EXPECT_LT(label.bottom(), window.top());
            EXPECT_NEAR(label.center().x(), onScreen.center().x(), 1);
        } else {
            EXPECT_GT(label.left(), window.right());
            EXPECT_NEAR(label.center().y(), onScreen.center().y(), 1);
        }
        // Away from the bar it goes.
        const auto* view = qobject_cast<DockBarView*>(bar->content());
        x.movePointer(960, 400);
        WAIT_UNTIL(!x.isViewable(labelWindow(*view)));
    }
}

TEST_F(DesktopX11, AutoHideKeepsTheBarWhileThePointerClimbsFromTheEdgeToIt) {
    seed(true, true);
    CompositionRoot root;
    LinuxPointerMonitor events; // hears the same pointer events as the program
    events.start();
    QSignalSpy moves(&events, &PointerMonitor::pointerEvent);
    x.movePointer(900, 500);
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const QRect rest = bar->restingFrame().toRect();
    EXPECT_FALSE(bar->wantsVisible());
    EXPECT_TRUE(x.inputShape(w).isEmpty());

    // From the bottom row to fully shown (bench_panels_reveal_x11 times this).
    x.movePointer(rest.center().x(), 1079);
    WAIT_UNTIL(x.isViewable(w) && x.geometry(w) == bar->windowFrame().toRect() &&
               bar->animation() == nullptr);
    EXPECT_TRUE(takesPointerOnItsPlate(*bar));

    // Up across the panel and the gap in two-pixel steps: it stays at every step.
    for (int y = 1079; y > rest.center().y(); y -= 2) {
        moves.clear();
        x.fakeRelativeMotion(0, -2);
        WAIT_UNTIL(!moves.isEmpty());
        QCoreApplication::processEvents();
        ASSERT_TRUE(bar->wantsVisible()) << "hid with the pointer at y " << y - 2;
    }

    // Twenty pixels above the bar it hides, and lets the pointer through.
    x.movePointer(rest.center().x(), rest.y() - 20);
    WAIT_UNTIL(!bar->wantsVisible());
    WAIT_UNTIL(x.inputShape(w).isEmpty());
}

TEST_F(DesktopX11, AMaximisedWindowStopsAboveTheBarUntilAutoHideIsOn) {
    seed(true, false);
    CompositionRoot root;
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const QRect rest = bar->restingFrame().toRect();
    WAIT_UNTIL(x.isViewable(w) && x.geometry(w) == bar->windowFrame().toRect());

    // From the screen's bottom to the top of the bar's plate, over the bar's extent.
    const QList<std::uint32_t> strut{0,
                                     0,
                                     0,
                                     std::uint32_t(1080 - rest.y()),
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     std::uint32_t(rest.x()),
                                     std::uint32_t(rest.x() + rest.width() - 1)};
    WAIT_UNTIL(x.cardinals(w, "_NET_WM_STRUT_PARTIAL") == strut);

    const QList<xcb_window_t> existing = x.clientList();
    QProcess term;
    term.start(QStringLiteral("xterm"),
               {QStringLiteral("-geometry"), QStringLiteral("80x10+50+50")});
    ASSERT_TRUE(term.waitForStarted());
    xcb_window_t client = XCB_NONE;
    WAIT_UNTIL((client = [&] {
                   for (const xcb_window_t c : x.clientList()) {
                       if (!existing.contains(c))
                           return c;
                   }
                   return xcb_window_t(XCB_NONE);
               }()) != XCB_NONE);
    x.maximize(client);
    WAIT_UNTIL(x.geometry(client).height() > 600 && x.geometry(client).bottom() + 1 <= rest.y());
    // Ovelin does not make room for itself: the bar (one tile longer for the terminal) stays
    // at its height.
    EXPECT_EQ(x.geometry(w).y(), rest.y() - int(bar->headroom()));
    EXPECT_EQ(x.geometry(w).height(), rest.height() + int(bar->headroom()));

    // A bar that hides reserves nothing: the window reaches down to the panel.
    root.model().setAutoHide(true);
    WAIT_UNTIL(x.cardinals(w, "_NET_WM_STRUT_PARTIAL").isEmpty());
    WAIT_UNTIL(x.geometry(client).bottom() + 1 > rest.y());
    term.terminate();
    term.waitForFinished();
}

TEST_F(DesktopX11, FinishingSetupPutsTheBarOnScreenUntilItsTimeIsUp) {
    seed(false, true);
    // Far from the bar before the program starts: a bar whose greeting sees the pointer over it
    // (left there by an earlier test) ends its greeting when the pointer leaves.
    x.movePointer(100, 100);
    // Asked on Qt's own connection: the move's events are queued before the answer.
    WAIT_UNTIL(QCursor::pos() == QPoint(100, 100));
    QCoreApplication::processEvents();
    CompositionRoot root;
    root.launch();
    ASSERT_NE(root.settingsWindow(), nullptr);
    auto* start = root.settingsWindow()->findChild<QPushButton*>(QStringLiteral("startUsingDock"));
    ASSERT_NE(start, nullptr);
    start->click();

    // The bars' refresh runs once the click has been handled.
    WAIT_UNTIL(onlyBar(root) != nullptr);
    DockPanel* bar = onlyBar(root);
    const auto w = xcb_window_t(bar->winId());
    WAIT_UNTIL(x.isViewable(w) && x.geometry(w) == bar->windowFrame().toRect());
    WAIT_UNTIL(takesPointerOnItsPlate(*bar));
    // Then it follows auto-hide.
    OVELIN_WAIT_UNTIL(!x.isViewable(w), DockPanelController::greetingMs + 8000);
}

TEST_F(DesktopX11, AFailedOpenIsToldByTheNotificationServerOrNearThePointer) {
    seed(true, false);
    CompositionRoot root;
    root.launch();
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    NotificationServer server;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    const QString missing = home.filePath(QStringLiteral("Gone.desktop"));
    root.model().launchOrActivate(missing);
    const QString told = QStringLiteral("Gone is no longer installed. To take it off the Dock, "
                                        "choose \"Remove from Dock\" in its menu.");
    WAIT_UNTIL(server.summaries == QStringList{told});

    // Without a server the message shows at the pointer.
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    root.model().launchOrActivate(missing);
    WAIT_UNTIL(QToolTip::isVisible() && QToolTip::text() == told);
}

// A change made on the bar that cannot be written is told beside that bar, above its plate,
// where the user is looking; the settings window is not needed to learn of it.
TEST_F(DesktopX11, AChangeThatCannotBeSavedIsToldBesideTheBar) {
    seed(true, false);
    CompositionRoot root;
    root.launch();
    DockPanel* panel = nullptr;
    WAIT_UNTIL((panel = onlyBar(root)) && x.isViewable(xcb_window_t(panel->winId())));
    auto* bar = qobject_cast<DockBarView*>(panel->content());
    ASSERT_TRUE(bar);
    const QRect plate = x.geometry(xcb_window_t(panel->winId()));
    x.movePointer(plate.center().x() + 200, plate.center().y());

    // A file where the settings folder was: nothing can be written there, not even by root.
    const QString folder = home.filePath(QStringLiteral("config/ovelin"));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    root.model().setPinned(bar->screenID(), writeApplication(QStringLiteral("Clock")), true);

    // The platform window's id: Qt may replace a tooltip's native window as it shows it.
    const auto noticeWindow = [&] { return xcb_window_t(bar->notice()->windowHandle()->winId()); };
    WAIT_UNTIL(bar->notice() && bar->notice()->isVisible() && x.isViewable(noticeWindow()));
    EXPECT_TRUE(bar->notice()->text().startsWith(QStringLiteral("Settings could not be saved")));
    const QRect shown = x.geometry(noticeWindow());
    EXPECT_LT(shown.bottom(), plate.top()) << "over the bar";
    EXPECT_LE(std::abs(shown.center().x() - (plate.center().x() + 200)), 2) << "not at the pointer";
}

// Pinned applications that were uninstalled (the entry deleted, or its TryExec program gone)
// stay where they were, faded and named as they were when last seen.
TEST_F(DesktopX11, UninstalledPinsAreFadedAndKeepTheirNames) {
    seed(true, false);
    const QString clock = home.filePath(QStringLiteral("myclock.desktop"));
    const QString tool = home.filePath(QStringLiteral("mytool.desktop"));
    for (const auto& [path, entry] :
         {std::pair{clock, QByteArray("Name=My Clock\nExec=true\n")},
          std::pair{tool, QByteArray("Name=My Tool\nExec=true\nTryExec=true\n")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\n" + entry);
    }
    QString display;
    {
        CompositionRoot root;
        root.launch();
        DockPanel* panel = nullptr;
        WAIT_UNTIL((panel = onlyBar(root)));
        display = qobject_cast<DockBarView*>(panel->content())->screenID();
        root.model().setPinned(display, clock, true);
        root.model().setPinned(display, tool, true);
        root.model().flushSave();
    }
    ASSERT_TRUE(QFile::remove(clock));
    QFile f(tool);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=My Tool\nExec=true\n"
            "TryExec=/nonexistent/ovelin-test-program\n");
    f.close();

    CompositionRoot root;
    root.launch();
    DockPanel* panel = nullptr;
    WAIT_UNTIL((panel = onlyBar(root)));
    auto* bar = qobject_cast<DockBarView*>(panel->content());
    WAIT_UNTIL(bar->applicationPaths().size() >= 2);
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(bar->applicationTile(i)->isInstalled());
        names << bar->applicationTile(i)->toolTip();
    }
    EXPECT_EQ(names, (QStringList{"My Clock (not installed)", "My Tool (not installed)"}));
}

TEST_F(DesktopX11, ALeftClickOnTheTrayIconOpensTheSettings) {
    seed(true, false);
    CompositionRoot root;
    root.launch();
    QSystemTrayIcon& tray = root.statusMenu().trayIcon();
    WAIT_UNTIL(tray.isVisible() && !tray.geometry().isEmpty());
    EXPECT_EQ(root.settingsWindow(), nullptr);
    // Where the panel put the icon, as the server has it (Qt's own idea of an embedded icon's
    // place is not kept up to date). The panel moves it while it lays out its tray: wait until
    // two reads a moment apart agree.
    auto iconGeometry = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (QByteArray(w->metaObject()->className()) == "QSystemTrayIconSys")
                return x.geometry(xcb_window_t(w->winId()));
        }
        return QRect();
    };
    QRect icon;
    const auto settled = [&] {
        const QRect now = iconGeometry();
        const bool same = !now.isEmpty() && now.y() >= 1080 - 30 && now == icon;
        icon = now;
        if (!same)
            QTest::qWait(200);
        return same;
    };
    WAIT_UNTIL(settled());
    const QPoint at = icon.center();
    x.movePointer(at.x(), at.y());
    x.click();
    WAIT_UNTIL(root.settingsWindow() && x.isViewable(xcb_window_t(root.settingsWindow()->winId())));
    // Task lists show Ovelin's icon for it, not a generic one.
    EXPECT_FALSE(
        x.cardinals(xcb_window_t(root.settingsWindow()->winId()), "_NET_WM_ICON").isEmpty());
}

// A bar that makes way for windows: shown while no window overlaps it, gone while a terminal
// is moved over it (back at the screen's edge as an auto-hidden bar is), shown again once the
// terminal moves away. With the active application's windows only, a window of another
// application over it changes nothing.
TEST_F(DesktopX11, ABarMakesWayForAWindowMovedOverIt) {
    seed(true, true);
    CompositionRoot root;
    root.model().setHideForWindows(WindowOverlap::anyWindow);
    x.movePointer(960, 300);
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const QString id = root.runtime().controller().displayIDs().value(0);
    WAIT_UNTIL(bar->wantsVisible() && x.isViewable(w) && x.inputOnlyOverlays().isEmpty());
    const QRect rest = bar->restingFrame().toRect();
    // A bar that hides reserves nothing, so windows can reach it.
    EXPECT_TRUE(x.cardinals(w, "_NET_WM_STRUT_PARTIAL").isEmpty());

    const auto xdotool = [](const QStringList& args) {
        return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
    };
    QProcess term;
    const xcb_window_t client = startTerminal(term, "80x10+50+50");
    ASSERT_NE(client, xcb_window_t(XCB_NONE));
    const QString termId = QString::number(client);
    WAIT_UNTIL(bar->wantsVisible() && bar->animation() == nullptr);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(xdotool({"windowmove", termId, QString::number(rest.center().x() - 100),
                             QString::number(rest.y() - 60)}));
        WAIT_UNTIL(root.runtime().controller().isOverlapped(id));
        WAIT_UNTIL(!bar->wantsVisible() && !x.isViewable(w));
        WAIT_UNTIL(x.inputOnlyOverlays() == QList<QRect>{QRect(0, 1077, 1920, 3)});
        // The edge brings it back over the terminal; leaving, it goes again.
        x.movePointer(rest.center().x(), 1079);
        WAIT_UNTIL(bar->wantsVisible() && x.isViewable(w));
        x.movePointer(rest.center().x(), 300);
        WAIT_UNTIL(!bar->wantsVisible());
        ASSERT_TRUE(xdotool({"windowmove", termId, "50", "50"}));
        WAIT_UNTIL(!root.runtime().controller().isOverlapped(id));
        WAIT_UNTIL(bar->wantsVisible() && x.isViewable(w) && x.inputOnlyOverlays().isEmpty());
    }

    // Only the active application's windows: eyes (which never take the focus) over the bar
    // leave it; the active terminal over it hides it.
    root.model().setHideForWindows(WindowOverlap::activeApplication);
    ASSERT_TRUE(xdotool({"windowactivate", termId}));
    WAIT_UNTIL(x.activeWindow() == client);
    QProcess eyes;
    eyes.start(QStringLiteral("xeyes"),
               {QStringLiteral("-geometry"),
                QStringLiteral("300x100+%1+%2").arg(rest.center().x() - 150).arg(rest.y() - 40)});
    ASSERT_TRUE(eyes.waitForStarted());
    X11WindowFrames frames(*x11::Connection::fromQt());
    WAIT_UNTIL(std::any_of(frames.frames(WindowFrames::Scope::anyWindow).begin(),
                           frames.frames(WindowFrames::Scope::anyWindow).end(),
                           [&](const QRect& f) { return f.intersects(rest); }));
    QCoreApplication::processEvents(); // the program's own pass after the same events
    EXPECT_FALSE(root.runtime().controller().isOverlapped(id));
    EXPECT_TRUE(bar->wantsVisible());
    ASSERT_TRUE(xdotool({"windowmove", termId, QString::number(rest.center().x() - 100),
                         QString::number(rest.y() - 60)}));
    WAIT_UNTIL(root.runtime().controller().isOverlapped(id) && !bar->wantsVisible());
    eyes.terminate();
    eyes.waitForFinished();
    term.terminate();
    term.waitForFinished();
}

// Two displays side by side and openbox's workspaces: the left bar counts only the terminals of
// this workspace mostly on its display, the right bar every terminal. Moving a terminal across,
// sending it to another workspace and switching workspaces are followed as they happen.
TEST_F(DesktopX11, ABarCanCountOnlyTheWindowsOfThisWorkspaceOnItsDisplay) {
    // The one screen again and the first workspace shown, however the test ends.
    struct Restore {
        ~Restore() {
            X11Probe::xrandr({"--delmonitor", "OVL-R"});
            X11Probe::xrandr({"--delmonitor", "OVL-L"});
            QProcess::execute(QStringLiteral("xdotool"), {"set_desktop", "0"});
        }
    } restore;
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-L", "960/254x1080/286+0+0", "screen"}));
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-R", "960/254x1080/286+960+0", "none"}));
    {
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = false;
        p.launchAtLogin = false;
        p.displays.insert("OVL-L", DockDisplayPreferences());
        p.displays["OVL-L"].onlyThisWorkspace = true;
        p.displays["OVL-L"].onlyThisDisplay = true;
        p.displays.insert("OVL-R", DockDisplayPreferences());
        QDir().mkpath(home.filePath("config/ovelin"));
        QFile f(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*PreferencesJson::encode(p));
    }
    const auto xdotool = [](const QStringList& args) {
        return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
    };
    const auto desktop = [&] { return x.cardinal(x.root(), "_NET_CURRENT_DESKTOP"); };
    ASSERT_TRUE(xdotool({"set_desktop", "0"}));
    WAIT_UNTIL(desktop() == 0u);

    // Qt has both displays before the bars are made.
    const auto qtHas = [](const QString& name) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return std::any_of(screens.begin(), screens.end(),
                           [&](const QScreen* s) { return s->name() == name; });
    };
    WAIT_UNTIL(QGuiApplication::screens().size() == 2 && qtHas("OVL-L") && qtHas("OVL-R"));

    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(root.runtime().controller().panels().size() == 2);
    const auto barOn = [&](const QString& id) -> DockPanel* {
        for (DockPanel* b : root.runtime().controller().panels()) {
            if (b->screen() && b->screen()->name() == id)
                return b;
        }
        return nullptr;
    };
    WAIT_UNTIL(barOn("OVL-L") && barOn("OVL-R"));
    const QString left = QStringLiteral("OVL-L"), right = QStringLiteral("OVL-R");
    // The windows a display's bar counts: the sum over its tiles (the terminals are all one
    // application), as its tiles' menus list them and their wheels go round them; and its
    // tiles.
    const auto counted = [&](const QString& id) {
        DockPanel* bar = barOn(id);
        if (!bar)
            return -1;
        int n = 0;
        for (DockApplicationTile* t : bar->content()->findChildren<DockApplicationTile*>())
            n += int(t->isGroup() ? root.model().groupWindows(t->groupKey(), id).size()
                                  : root.model().applicationWindows(t->path(), id).size());
        return n;
    };
    const auto tiles = [&](const QString& id) {
        DockPanel* bar = barOn(id);
        return bar ? bar->content()->findChildren<DockApplicationTile*>().size() : -1;
    };

    QList<QProcess*> terms;
    QList<QString> ids;
    for (const char* geometry : {"60x10+100+100", "60x10+1100+100"}) {
        auto* term = new QProcess(&root);
        terms << term;
        const xcb_window_t client = startTerminal(*term, geometry);
        ASSERT_NE(client, xcb_window_t(XCB_NONE));
        ids << QString::number(client);
    }
    WAIT_UNTIL(counted(right) == 2 && counted(left) == 1);
    const qsizetype leftTiles = tiles(left);

    // The left one moved onto the right display: the left bar has no terminal (and no tile
    // for it, it is not pinned); back again, it has.
    ASSERT_TRUE(xdotool({"windowmove", ids[0], "1200", "300"}));
    WAIT_UNTIL(counted(left) == 0 && tiles(left) == leftTiles - 1);
    EXPECT_EQ(counted(right), 2);
    ASSERT_TRUE(xdotool({"windowmove", ids[0], "100", "100"}));
    WAIT_UNTIL(counted(left) == 1 && tiles(left) == leftTiles);

    // The left terminal sent to the second workspace, then that workspace shown with the
    // right terminal brought over onto the left display.
    ASSERT_TRUE(xdotool({"set_desktop_for_window", ids[0], "1"}));
    WAIT_UNTIL(counted(left) == 0);
    EXPECT_EQ(counted(right), 2);
    ASSERT_TRUE(xdotool({"set_desktop", "1"}));
    WAIT_UNTIL(desktop() == 1u);
    WAIT_UNTIL(counted(left) == 1);
    ASSERT_TRUE(xdotool({"set_desktop_for_window", ids[1], "1"}));
    ASSERT_TRUE(xdotool({"windowmove", ids[1], "300", "500"}));
    WAIT_UNTIL(counted(left) == 2);

    // Switched off, the left bar counts every terminal wherever it is.
    ASSERT_TRUE(xdotool({"set_desktop", "0"}));
    WAIT_UNTIL(counted(left) == 0);
    root.model().setSelectedDisplayID("OVL-L");
    root.model().updateActiveDisplay([](DockDisplayPreferences& d) {
        d.onlyThisWorkspace = false;
        d.onlyThisDisplay = false;
    });
    WAIT_UNTIL(counted(left) == 2);

    for (QProcess* term : terms) {
        term->terminate();
        term->waitForFinished();
    }
}

// What users say kills other docks: after each, every bar is back in place, takes the pointer
// on its plate and reserves its edge. These come last: the
// compositor and the window manager they start replace the session's.
TEST_F(DesktopX11, ShowDesktopLeavesTheBarInPlace) {
    seed(true, false); // bars that stay, reserving their edge
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(allInPlace(root, 1));
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        x.setShowingDesktop(on);
        WAIT_UNTIL(x.cardinal(x.root(), "_NET_SHOWING_DESKTOP") == std::uint32_t(on));
        WAIT_UNTIL(allInPlace(root, 1));
    }
}

// A screen locker (i3lock: the keyboard and pointer grabbed, its own window over everything)
// and the screen blanked (the X server's screen saver, which a display whose power is off also
// turns on; Xvfb has no DPMS, so its power is switched only where the server can). During and
// after each, the bar stays in place, takes the pointer on its plate and reserves its edge.
TEST_F(DesktopX11, AScreenLockerAndABlankedScreenLeaveTheBarInPlace) {
    seed(true, false); // bars that stay, reserving their edge
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(allInPlace(root, 1));

    QProcess locker;
    locker.start(QStringLiteral("i3lock"),
                 {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("203040")});
    ASSERT_TRUE(locker.waitForStarted());
    WAIT_UNTIL(x.pointerGrabbedElsewhere());
    WAIT_UNTIL(allInPlace(root, 1));
    locker.terminate();
    ASSERT_TRUE(locker.waitForFinished());
    WAIT_UNTIL(!x.pointerGrabbedElsewhere());
    WAIT_UNTIL(allInPlace(root, 1));

    LinuxScreenWatch watch{QDBusConnection::systemBus()};
    const auto xset = [](const QStringList& args) {
        return QProcess::execute(QStringLiteral("xset"), args) == 0;
    };
    ASSERT_TRUE(xset({"s", "activate"}));
    WAIT_UNTIL(!watch.isSeen());
    WAIT_UNTIL(allInPlace(root, 1));
    ASSERT_TRUE(xset({"s", "reset"}));
    WAIT_UNTIL(watch.isSeen());
    WAIT_UNTIL(allInPlace(root, 1));
    // Where the server has DPMS, the display's power off and on again.
    QProcess query;
    query.start(QStringLiteral("xset"), {QStringLiteral("q")});
    ASSERT_TRUE(query.waitForFinished());
    if (!query.readAllStandardOutput().contains("does not have the DPMS Extension")) {
        ASSERT_TRUE(xset({"dpms", "force", "off"}));
        WAIT_UNTIL(!watch.isSeen());
        ASSERT_TRUE(xset({"dpms", "force", "on"}));
        WAIT_UNTIL(watch.isSeen());
        WAIT_UNTIL(allInPlace(root, 1));
    }
}

// One screen split in two displays; the right one goes (as an output turned off) and comes
// back: its bar comes back in place, the other never left it.
TEST_F(DesktopX11, ADisplayTurnedOffAndOnGetsItsBarBack) {
    seed(true, false); // bars that stay, reserving their edge
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-L", "960/254x1080/286+0+0", "screen"}));
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-R", "960/254x1080/286+960+0", "none"}));
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(allInPlace(root, 2));
    ASSERT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-R"}));
    WAIT_UNTIL(allInPlace(root, 1));
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-R", "960/254x1080/286+960+0", "none"}));
    WAIT_UNTIL(allInPlace(root, 2));
    ASSERT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-R"}));
    ASSERT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-L"}));
    WAIT_UNTIL(allInPlace(root, 1));
}

// Without a compositor the bar is cut to its outline; with one again it is whole and
// translucent. Either way it stays in place.
TEST_F(DesktopX11, TheCompositorStoppedAndStartedAgain) {
    seed(true, false); // bars that stay, reserving their edge
    CompositionRoot root;
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const xcb_window_t compositor = x.selectionOwner("_NET_WM_CM_S0");
    ASSERT_NE(compositor, xcb_window_t(XCB_NONE));
    WAIT_UNTIL(allInPlace(root, 1) && !x.hasBoundingShape(w));

    x.killClient(compositor);
    WAIT_UNTIL(x.selectionOwner("_NET_WM_CM_S0") == XCB_NONE);
    WAIT_UNTIL(x.hasBoundingShape(w) && allInPlace(root, 1));

    QProcess again;
    again.start(QStringLiteral("xcompmgr"));
    ASSERT_TRUE(again.waitForStarted());
    WAIT_UNTIL(x.selectionOwner("_NET_WM_CM_S0") != XCB_NONE);
    WAIT_UNTIL(!x.hasBoundingShape(w) && allInPlace(root, 1));
    again.terminate();
    again.waitForFinished();
}

// Last: the window manager started here replaces the session's and stays until the end.
TEST_F(DesktopX11, TheWindowManagerReplaced) {
    seed(true, false); // bars that stay, reserving their edge
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(allInPlace(root, 1));
    const auto check = [&] {
        return x.windowProperty(x.root(), "_NET_SUPPORTING_WM_CHECK").value_or(XCB_NONE);
    };
    const xcb_window_t before = check();
    ASSERT_NE(before, xcb_window_t(XCB_NONE));
    QProcess replacement;
    replacement.start(QStringLiteral("openbox"), {QStringLiteral("--replace")});
    ASSERT_TRUE(replacement.waitForStarted());
    WAIT_UNTIL(check() != before && check() != XCB_NONE);
    WAIT_UNTIL(allInPlace(root, 1));
    replacement.terminate();
    replacement.waitForFinished();
}

} // namespace
} // namespace ovelin

#include "DesktopX11Test.moc"
