/*
 * Drives a real StatusMenu and panel controller over fake screens and a scripted system dock,
 * without a tray host. Tests trigger menu actions by their text or emit the menu's and tray icon's
 * signals by hand, then read the outcome from callback counters, the scripted dock's call counts,
 * panel state or a signal spy. Alerts are modal, so they are read and closed from inside the
 * trigger call. One test also sends commands through ShellCommands, which shares the same menu and
 * dock.
 */
#include "app/StatusMenu.h"
#include "ShellFixture.h"
#include "app/ShellCommands.h"
#include "panels/DockPanelController.h"
#include "systemdock/SystemDock.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// Returns whatever error a test has set, and an unset error means success. Calls are counted
// before the result is returned, so failed attempts count too.
class ScriptedSystemDock : public SystemDock {
public:
    std::optional<QString> suppressError;
    std::optional<QString> restoreError;
    int suppressCount = 0;
    int restoreCount = 0;
    bool supported = true;
    bool isSupported() const override { return supported; }
    QString dockName() const override { return QStringLiteral("Xfce panel 2"); }
    std::optional<QString> suppress() override {
        ++suppressCount;
        return suppressError;
    }
    std::optional<QString> restore() override {
        ++restoreCount;
        return restoreError;
    }
};

class StatusMenuTest : public testing::Test {
protected:
    // Declaration order matters from here on: the controller is built from the shell's fakes, and
    // the menu from the controller, the dock and callbacks that change the counters. Members are
    // destroyed in reverse, so the menu goes first.
    ShellFixture shell{true};
    DockPanelController controller{shell.screens, shell.pointer, shell.hints, nullptr};
    ScriptedSystemDock systemDock;
    int settingsOpened = 0;
    int quitRequested = 0;
    StatusMenu menu{controller, systemDock,
                    StatusMenu::Actions{[this] { ++settingsOpened; }, [this] { ++quitRequested; }}};

    // The text must match exactly, ellipsis included. Callers trigger the result without a null
    // check.
    QAction* action(const QString& text) {
        for (QAction* a : menu.menu().actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

    // Triggers the action and returns the texts of the modal alert it ran, if any.
    std::optional<std::pair<QString, QString>> alertFrom(const QString& actionText) {
        std::optional<std::pair<QString, QString>> seen;
        // Queued before the trigger because a modal alert keeps trigger() from returning. The
        // timer then fires in the alert's own event loop, copies the texts and accepts the box,
        // which lets the trigger finish.
        QTimer::singleShot(0, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = std::make_pair(box->text(), box->informativeText());
                box->accept();
            }
        });
        action(actionText)->trigger();
        // When no alert ran, the timer is still pending. It has to fire here, while the local it
        // captured by reference is alive, and it then leaves the result empty.
        QCoreApplication::processEvents();
        return seen;
    }
};

// A desktop without a supported dock gets no system dock commands; they come back when one is
// installed, at the menu's next opening.
TEST_F(StatusMenuTest, SystemDockCommandsOnlyWhereTheDesktopHasADock) {
    const auto visible = [&] {
        QStringList texts;
        for (QAction* a : menu.menu().actions()) {
            if (a->isVisible())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return texts;
    };
    const QStringList withDock{"Settings…",        "Show Dock",           "Hide Dock", "-",
                               "Hide System Dock", "Restore System Dock", "-",         "Quit"};
    EXPECT_EQ(visible(), withDock);
    systemDock.supported = false;
    // Emitting the signal stands in for opening the menu, which is when support is asked for
    // again.
    Q_EMIT menu.menu().aboutToShow();
    // One separator goes with the two commands, so no two separators end up side by side.
    EXPECT_EQ(visible(), (QStringList{"Settings…", "Show Dock", "Hide Dock", "-", "Quit"}));
    systemDock.supported = true;
    Q_EMIT menu.menu().aboutToShow();
    EXPECT_EQ(visible(), withDock);
}

TEST_F(StatusMenuTest, MenuEntriesInOrderWithoutShortcutLabels) {
    const QList<QAction*> actions = menu.menu().actions();
    const std::pair<QString, QString> expected[] = {
        {"Settings…", ""},        {"Show Dock", ""},           {"Hide Dock", ""}, {"", ""},
        {"Hide System Dock", ""}, {"Restore System Dock", ""}, {"", ""},          {"Quit", ""},
    };
    // Fatal on a mismatch, since the loop below indexes the expected array by the menu's own size.
    ASSERT_EQ(actions.size(), std::size(expected));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].first.isEmpty());
        EXPECT_EQ(actions[i]->text(), expected[i].first);
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(expected[i].second));
    }
    EXPECT_EQ(menu.trayIcon().toolTip(), "Ovelin");
    EXPECT_FALSE(menu.trayIcon().icon().isNull());
    // Readable on dark and light panels: light strokes inside a dark outline.
    const QImage icon = menu.trayIcon().icon().pixmap(24, 24).toImage();
    // One nearly opaque pixel of each kind is enough. The alpha limit leaves out faint edge
    // pixels, whose colour says little about the strokes.
    bool light = false, dark = false;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor c = icon.pixelColor(x, y);
            light = light || (c.alpha() > 200 && c.lightnessF() > 0.9);
            dark = dark || (c.alpha() > 200 && c.lightnessF() < 0.2);
        }
    }
    EXPECT_TRUE(light && dark);
    EXPECT_EQ(menu.trayIcon().contextMenu(), &menu.menu());

    action("Settings…")->trigger();
    action("Quit")->trigger();
    EXPECT_EQ(settingsOpened, 1);
    // A left click on the icon opens the settings too; a right click only opens the menu.
    Q_EMIT menu.trayIcon().activated(QSystemTrayIcon::Trigger);
    Q_EMIT menu.trayIcon().activated(QSystemTrayIcon::Context);
    // The menu action made it 1 and the Trigger click 2; the Context click added nothing.
    EXPECT_EQ(settingsOpened, 2);
    EXPECT_EQ(quitRequested, 1);
}

TEST_F(StatusMenuTest, FailingSystemDockCommandsShowTheirAlert) {
    QSignalSpy told(&menu, &StatusMenu::systemDockChanged);
    systemDock.suppressError = QStringLiteral("This desktop's dock is not supported.");
    systemDock.restoreError = QStringLiteral("The backup could not be read.");

    const auto hideAlert = alertFrom("Hide System Dock");
    ASSERT_TRUE(hideAlert);
    EXPECT_EQ(hideAlert->first, "Could not hide the system dock");
    EXPECT_EQ(hideAlert->second, "This desktop's dock is not supported.");

    const auto restoreAlert = alertFrom("Restore System Dock");
    ASSERT_TRUE(restoreAlert);
    EXPECT_EQ(restoreAlert->first, "Could not restore the system dock");
    EXPECT_EQ(restoreAlert->second, "The backup could not be read.");
    EXPECT_EQ(systemDock.suppressCount, 1);
    EXPECT_EQ(systemDock.restoreCount, 1);
    // A failure is told by the alert alone; the signal is kept for success.
    EXPECT_EQ(told.size(), 0);
}

// Success is told in the tray, naming the dock; the command line hands on the same text.
TEST_F(StatusMenuTest, SucceedingSystemDockCommandsNameTheDock) {
    QSignalSpy told(&menu, &StatusMenu::systemDockChanged);
    EXPECT_FALSE(alertFrom("Hide System Dock"));
    EXPECT_FALSE(alertFrom("Restore System Dock"));
    EXPECT_EQ(systemDock.suppressCount, 1);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0][0].toString(), "Xfce panel 2 is hidden.");
    EXPECT_EQ(told[1][0].toString(), "Xfce panel 2 is restored.");

    ShellCommands commands(
        menu, systemDock, [] {}, [] {});
    const SessionInstance::Reply hidden = commands.run(ShellCommand::hideSystemDock);
    EXPECT_EQ(hidden.error, std::nullopt);
    EXPECT_EQ(hidden.report, "Xfce panel 2 is hidden.");
    // Only restore fails from here on. The reply joins the alert's title and detail with a colon,
    // and its report stays empty.
    systemDock.restoreError = QStringLiteral("The backup could not be read.");
    const SessionInstance::Reply failed = commands.run(ShellCommand::restoreSystemDock);
    EXPECT_EQ(failed.error, "Could not restore the system dock: The backup could not be read.");
    EXPECT_EQ(failed.report, "");
}

TEST_F(StatusMenuTest, ShowAndHideDockTouchOnlyPanelsThatChange) {
    // Visibility is checked straight after each trigger, with no wait for an animation to end.
    shell.workspace.reduceMotionValue = true;
    controller.refresh(*shell.model);
    // One bar for each of the fixture's two screens.
    ASSERT_EQ(controller.panels().size(), 2);
    DockPanel* first = controller.panels().first();
    DockPanel* second = controller.panels().last();

    // Puts just the first bar away, so that Show Dock has one bar to change and one to leave
    // alone.
    first->setWantsVisible(false);
    first->applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
    // An equal value after the action shows that the bar already up started no new transition.
    const auto untouched = second->transition();
    action("Show Dock")->trigger();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(second->transition(), untouched);

    action("Hide Dock")->trigger();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    const auto hidden = second->transition();
    // Both bars are already hidden, so a repeated command must not start another transition.
    action("Hide Dock")->trigger();
    EXPECT_EQ(second->transition(), hidden);
}

TEST_F(StatusMenuTest, TerminationHidesEveryBarAtOnce) {
    controller.refresh(*shell.model);
    menu.hideAll();
    for (DockPanel* p : controller.panels()) {
        EXPECT_FALSE(p->isVisible());
        // Motion is not reduced in this test, so a missing animation shows that hideAll itself
        // skips the fade instead of leaving one running.
        EXPECT_EQ(p->animation(), nullptr);
    }
}

} // namespace
} // namespace ovelin
