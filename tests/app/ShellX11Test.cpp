#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "app/StatusMenu.h"
#include "bar/WidgetTileView.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanel.h"
#include "panels/DockPanelController.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 5000)

namespace ovelin {
namespace {

using testing::X11Probe;

// The whole program in this process: real platform services, a settings document in a private
// config directory, and a tray host (tint2) for the tray icon.
class ShellX11 : public ::testing::Test {
protected:
    QTemporaryDir home;
    X11Probe x;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(x.ok());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(x.waitForWindowManager());
    }

    void seed(bool setupComplete) {
        DockPreferences p;
        p.setupComplete = setupComplete;
        p.autoHide = false;
        p.launchAtLogin = false;
        QDir().mkpath(home.filePath("config/ovelin"));
        QFile f(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*PreferencesJson::encode(p));
    }

    static QAction* action(CompositionRoot& root, const QString& text) {
        for (QAction* a : root.statusMenu().menu().actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }
};

TEST_F(ShellX11, FirstLaunchOpensTheSettingsWindowAndNoBar) {
    seed(false);
    CompositionRoot root;
    root.launch();
    ASSERT_NE(root.settingsWindow(), nullptr);
    WAIT_UNTIL(x.isViewable(xcb_window_t(root.settingsWindow()->winId())));
    EXPECT_TRUE(root.runtime().controller().panels().isEmpty());

    // Closing the settings window never ends the program.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());

    // Finishing the wizard puts the bars up without a restart.
    root.model().completeSetup(true);
    root.model().refreshPanels();
    // The refresh runs once the code that asked for it has returned.
    WAIT_UNTIL(root.runtime().controller().panels().size() == 1);
    WAIT_UNTIL(x.isViewable(xcb_window_t(root.runtime().controller().panels().first()->winId())));
}

// A settings file a hand edit broke: the bars come up with the defaults instead of the
// first-run wizard, nothing touches the file, and with no notification server on the bus the
// settings window opens to say where the file is and where reading stopped.
TEST_F(ShellX11, BrokenSettingsFileIsToldInTheSettingsWindowAndLeftAlone) {
    const QString path = home.filePath("config/ovelin/ovelin.preferences.v1.json");
    const QByteArray broken = "{\"setupComplete\": true,,}";
    QDir().mkpath(home.filePath("config/ovelin"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(broken);
    }
    CompositionRoot root;
    root.launch();
    EXPECT_EQ(root.runtime().controller().panels().size(), 1);
    WAIT_UNTIL(root.settingsWindow() && x.isViewable(xcb_window_t(root.settingsWindow()->winId())));
    const auto* notice = root.settingsWindow()->findChild<QLabel*>("preferencesNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(path + ", line 1, column 24"))
        << notice->text().toStdString();
    root.model().flushSave();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), broken);
}

// The bars, and the settings window that was editing the display that went away.
TEST_F(ShellX11, BarsAndTheSettingsWindowFollowMonitorsComingAndGoing) {
    seed(true);
    CompositionRoot root;
    root.launch();
    const DockPanelController& controller = root.runtime().controller();
    ASSERT_EQ(controller.panels().size(), 1);

    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-L", "960/254x1080/286+0+0", "screen"}));
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-R", "960/254x1080/286+960+0", "none"}));
    WAIT_UNTIL(controller.displayIDs() == (QStringList{"OVL-L", "OVL-R"}));
    const auto right = xcb_window_t(controller.panel("OVL-R")->winId());
    WAIT_UNTIL(x.isViewable(right) && x.geometry(right).x() >= 960);

    action(root, "Settings…")->trigger();
    ASSERT_NE(root.settingsWindow(), nullptr);
    auto* picker = root.settingsWindow()->findChild<QComboBox*>("displayPicker");
    ASSERT_TRUE(picker);
    root.model().setSelectedDisplayID("OVL-R");
    WAIT_UNTIL(picker->currentData().toString() == "OVL-R");

    ASSERT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-R"}));
    WAIT_UNTIL(controller.displayIDs() == QStringList{"OVL-L"});
    WAIT_UNTIL(!x.isViewable(right));
    // The pane follows to the display that is left, and edits go there.
    WAIT_UNTIL(picker->currentData().toString() == "OVL-L");
    EXPECT_EQ(root.model().selectedDisplayID(), "OVL-L");
    root.model().setPosition(DockPosition::left);
    EXPECT_EQ(root.model().preferencesFor("OVL-L").position, DockPosition::left);
    EXPECT_EQ(root.model().preferencesFor("OVL-R").position, DockPosition::bottom);
    ASSERT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-L"}));
    WAIT_UNTIL(controller.panels().size() == 1 && controller.displayIDs() != QStringList{"OVL-L"});
}

// Without Evolution Data Server (here: without the calendar module) the calendar tile says it
// is not set up, and a click on it opens the doctor's lines on what to install.
TEST_F(ShellX11, ACalendarWithoutItsServiceOpensTheDoctorsHelp) {
    seed(true);
    CompositionRoot root;
    root.launch();
    const QList<DockPanel*> panels = root.runtime().controller().panels();
    ASSERT_EQ(panels.size(), 1);
    WAIT_UNTIL(root.model().calendarSummary().state == AgendaState::unavailable);
    WidgetTileView* calendar = nullptr;
    for (WidgetTileView* t : panels.first()->content()->findChildren<WidgetTileView*>()) {
        if (t->widget() == DockWidget::calendar)
            calendar = t;
    }
    ASSERT_NE(calendar, nullptr);
    WAIT_UNTIL(calendar->isVisible());
    calendar->grab();
    EXPECT_EQ(calendar->readoutLines(), (QStringList{"Not set up", "Click for help"}));
    EXPECT_TRUE(calendar->toolTip().contains("Install evolution-data-server"));
    EXPECT_EQ(root.helpWindow(), nullptr);

    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->rect().center());
    WAIT_UNTIL(root.helpWindow() && root.helpWindow()->isVisible());
    const auto* box = qobject_cast<QMessageBox*>(root.helpWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("Evolution Data Server: not on the session bus"))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().contains("install evolution-data-server"));
    // A second click brings the same window up again.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(root.helpWindow(), box);
}

TEST_F(ShellX11, TrayMenuHidesShowsAndQuitsTheBars) {
    seed(true);
    QProcess tint2;
    tint2.start(QStringLiteral("tint2"),
                {QStringLiteral("-c"), QStringLiteral("/etc/xdg/tint2/tint2rc")});
    ASSERT_TRUE(tint2.waitForStarted());
    WAIT_UNTIL(QSystemTrayIcon::isSystemTrayAvailable());

    {
        CompositionRoot root;
        root.launch();
        QSystemTrayIcon& tray = root.statusMenu().trayIcon();
        WAIT_UNTIL(tray.isVisible() && !tray.geometry().isEmpty());
        EXPECT_EQ(root.settingsWindow(), nullptr);

        const QList<DockPanel*> panels = root.runtime().controller().panels();
        ASSERT_EQ(panels.size(), 1);
        const auto bar = xcb_window_t(panels.first()->winId());
        WAIT_UNTIL(x.isViewable(bar));
        EXPECT_EQ(x.atomNames(bar, "_NET_WM_WINDOW_TYPE").value(0), "_NET_WM_WINDOW_TYPE_DOCK");
        EXPECT_EQ(x.cardinal(bar, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
        EXPECT_NE(x.activeWindow(), bar);

        action(root, "Hide Dock")->trigger();
        WAIT_UNTIL(!x.isViewable(bar));
        action(root, "Show Dock")->trigger();
        WAIT_UNTIL(x.isViewable(bar));

        // Quit ends the event loop, also with the settings window open; the bars are ordered
        // out before it returns.
        action(root, "Settings…")->trigger();
        ASSERT_NE(root.settingsWindow(), nullptr);
        QTimer::singleShot(0, action(root, "Quit"), &QAction::trigger);
        QApplication::exec();
        EXPECT_FALSE(panels.first()->isVisible());
        WAIT_UNTIL(!x.isViewable(bar));
    }

    tint2.terminate();
    tint2.waitForFinished();
}

} // namespace
} // namespace ovelin
