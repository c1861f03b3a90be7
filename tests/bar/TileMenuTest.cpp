/*
 * Opens the context menus of application tiles and shortcuts, triggers their entries and checks
 * what reaches a fake workspace that records launches, activations and closed windows. A test
 * first sets up preferences and the workspace, then calls makeBar(), then openMenu() and choose(),
 * which share the menu pointer. The menu has to be opened again before each further choice,
 * because choose() clears that pointer. Other tests send clicks, long presses and wheel steps
 * straight to a tile, and check how tiles behave for uninstalled applications and for windows that
 * have no desktop entry.
 */
#include "BarTestSupport.h"

#include "bar/Buttons.h"
#include "bar/TileMenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

const QString kEditor = QStringLiteral("/apps/editor.desktop");
const QString kDP1 = QStringLiteral("DP-1");
const QString kDP2 = QStringLiteral("DP-2");

class TileMenuTest : public testing::Test {
protected:
    BarModel env;
    std::unique_ptr<DockBarView> bar;

    TileMenuTest() {
        // Both displays get a configuration of their own before a test changes one, which lets
        // KeepAndRemoveChangeTheBarsOwnDisplay tell them apart.
        env.screens.setScreens(
            {FakeScreens::screen(kDP1), FakeScreens::screen(kDP2, QRect(1920, 0, 1920, 1080))});
        env.model->ensureDisplayConfigurations();
    }
    // Replaces any earlier bar, so tiles and menus taken from that one must not be used
    // afterwards.
    DockBarView& makeBar(const QString& display = kDP1) {
        bar = std::make_unique<DockBarView>(*env.model, display,
                                            std::make_unique<ManualFrameClock>());
        // Sizing and showing the bar first gives the tiles the geometry that the mouse positions
        // in the tests are taken from.
        bar->resize(bar->sizeHint());
        bar->show();
        return *bar;
    }
    // Opens the tile's menu as a right click does; the texts of its entries ("-" separators).
    QStringList openMenu(QWidget* tile) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, tile->rect().center(),
                                tile->mapToGlobal(tile->rect().center()));
        // The event is handled before sendEvent returns, so the menu can be looked up among the
        // bar's children right away.
        QCoreApplication::sendEvent(tile, &event);
        menu = bar->findChild<QMenu*>();
        QStringList texts;
        // An empty list makes the caller's comparison fail with a readable message instead of
        // crashing on a null menu.
        if (!menu)
            return texts;
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
    // The text has to match the action exactly, including a doubled ampersand as in "notes &&
    // plans". A failed assertion here leaves only this helper; the calling test carries on.
    void choose(const QString& text) {
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            if (a->text() == text) {
                a->trigger();
                menu->close();
                QCoreApplication::processEvents(); // the entry runs after the menu's handler
                // The closed menu may be gone once events have run, so the pointer is dropped and
                // a second choose() without a new menu fails cleanly.
                menu = nullptr;
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString();
    }

    // Not owned here: it points to a child of the bar or to a menu on a test's stack.
    QMenu* menu = nullptr;
};

TEST_F(TileMenuTest, RunningApplicationListsWindowsActionsAndQuits) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {kEditor}; });
    // Two windows in the order the menu lists them; the second has no title and is shown as
    // "Untitled".
    env.workspace.windowLists[kEditor] = {{7, QStringLiteral("notes & plans")}, {3, QString()}};
    env.workspace.actions[kEditor] = {{QStringLiteral("new-window"), QStringLiteral("New")},
                                      {QStringLiteral("private"), QStringLiteral("Private")}};
    makeBar();
    DockApplicationTile* tile = bar->applicationTile(0);
    ASSERT_NE(tile, nullptr);

    // The title's ampersand is text, not a mnemonic; the entry's new-window action is "New
    // Window" and is not listed twice.
    EXPECT_EQ(openMenu(tile), (QStringList{"notes && plans", "Untitled", "-", "New Window", "-",
                                           "Private", "-", "Remove from Dock", "Quit"}));
    choose(QStringLiteral("Untitled"));
    // Window 3 is the one without a title, so the entry acts on the window's id and not on its
    // text.
    EXPECT_EQ(env.workspace.activatedWindows, QList<quint32>{3});

    openMenu(tile);
    choose(QStringLiteral("New Window"));
    // New Window runs the entry's own new-window action when there is one, which is why no plain
    // launch is recorded below.
    EXPECT_EQ(env.workspace.launchedActions, QStringList{kEditor + "#new-window"});
    EXPECT_TRUE(env.workspace.launched.isEmpty());

    openMenu(tile);
    choose(QStringLiteral("Private"));
    EXPECT_EQ(env.workspace.launchedActions.last(), kEditor + "#private");

    openMenu(tile);
    choose(QStringLiteral("Quit"));
    // Quit closes each of the application's windows, in list order.
    EXPECT_EQ(env.workspace.closedWindows, (QList<quint32>{7, 3}));
}

TEST_F(TileMenuTest, NewWindowLaunchesAgainWithoutTheActionAndFailuresAreTold) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {kEditor}; });
    makeBar();
    // Not running: no window entries and no Quit.
    EXPECT_EQ(openMenu(bar->applicationTile(0)),
              (QStringList{"New Window", "-", "Remove from Dock"}));
    // Set after the menu is open but before the entry runs. The attempt is still recorded, and the
    // failure shows up as the model's action error.
    env.workspace.launchResult = false;
    choose(QStringLiteral("New Window"));
    EXPECT_EQ(env.workspace.launched, QStringList{kEditor});
    EXPECT_EQ(env.model->actionError(),
              (ActionError{ActionError::Action::open, QStringLiteral("Could not open editor.")}));
}

TEST_F(TileMenuTest, KeepAndRemoveChangeTheBarsOwnDisplay) {
    // Selecting the other display shows that the menu edits the bar's own display; a change that
    // followed the selection would land on DP-1.
    env.model->setSelectedDisplayID(kDP1);
    env.workspace.setRunning({kEditor});
    env.model->refreshSystemMetrics();
    makeBar(kDP2); // the bar on the display that is not selected

    // The editor counts as running but has no windows listed, so there are neither window entries
    // nor Quit.
    EXPECT_EQ(openMenu(bar->applicationTile(0)), (QStringList{"New Window", "-", "Keep in Dock"}));
    choose(QStringLiteral("Keep in Dock"));
    EXPECT_EQ(env.model->preferencesFor(kDP2).appPaths, QStringList{kEditor});
    EXPECT_TRUE(env.model->preferencesFor(kDP1).appPaths.isEmpty());

    openMenu(bar->applicationTile(0));
    choose(QStringLiteral("Remove from Dock"));
    EXPECT_TRUE(env.model->preferencesFor(kDP2).appPaths.isEmpty());
    // Still running, so still on the bar, unpinned.
    EXPECT_EQ(bar->applicationPaths(), QStringList{kEditor});
}

// A pinned application that was uninstalled: its tile is faded and named as it was, and a
// click opens its menu, which says so and offers to remove it, instead of failing to start it.
TEST_F(TileMenuTest, AnUninstalledApplicationIsFadedAndOffersToBeRemoved) {
    env.workspace.names.insert(kEditor, QStringLiteral("Text Editor"));
    env.model->setPinned(kDP1, kEditor, true); // its name is kept while it is installed
    env.workspace.uninstalled.insert(kEditor);
    // With the name gone from the workspace, the tooltip can only come from the one stored when
    // the application was pinned.
    env.workspace.names.remove(kEditor);
    makeBar();
    DockApplicationTile* tile = bar->applicationTile(0);
    EXPECT_FALSE(tile->isInstalled());
    EXPECT_EQ(tile->toolTip(), QStringLiteral("Text Editor (not installed)"));

    tile->click();
    // The click itself has opened the menu, so openMenu() is not used; setting the pointer by hand
    // lets choose() work below.
    menu = bar->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"Text Editor is no longer installed", "-", "Remove from Dock"}));
    EXPECT_TRUE(env.workspace.launched.isEmpty());
    choose(QStringLiteral("Remove from Dock"));
    EXPECT_TRUE(env.model->preferencesFor(kDP1).appPaths.isEmpty());
}

TEST_F(TileMenuTest, ShortcutsOpenAndOnlyAConfirmedTrashIsEmptied) {
    makeBar();
    ShortcutButton* home = bar->shortcuts()[0];
    EXPECT_EQ(openMenu(home), QStringList{"Open"});
    choose(QStringLiteral("Open"));
    EXPECT_EQ(env.workspace.openedLocations, QList<SystemLocation>{SystemLocation::home});

    // The refusal comes first: the count stays 0 in that round and reaches 1 only after the
    // confirmed one.
    for (bool agree : {false, true}) {
        QMenu trashMenu;
        // Filling a local menu directly lets the test supply the answer to the confirmation
        // through a callback.
        TileMenu::fillShortcut(trashMenu, *env.model, SystemLocation::trash,
                               [agree] { return agree; });
        menu = &trashMenu;
        choose(QStringLiteral("Empty Trash"));
        EXPECT_EQ(env.workspace.emptyTrashCount, agree ? 1 : 0);
    }
    env.workspace.emptyTrashResult = false;
    env.model->emptyTrash();
    EXPECT_EQ(
        env.model->actionError(),
        (ActionError{ActionError::Action::open, QStringLiteral("Could not empty the Trash.")}));
}

TEST_F(TileMenuTest, MiddleClickOpensANewInstanceAndLongPressOpensTheMenu) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {kEditor}; });
    makeBar();
    DockApplicationTile* tile = bar->applicationTile(0);
    QTest::mouseClick(tile, Qt::MiddleButton, {}, tile->rect().center());
    EXPECT_EQ(env.workspace.launched, QStringList{kEditor});
    EXPECT_TRUE(env.workspace.activated.isEmpty()); // not brought forward: a new one

    QTest::mousePress(tile, Qt::LeftButton, {}, tile->rect().center());
    // Waiting runs the event loop while the button is held, so the long press can take effect; it
    // ends as soon as the menu appears, after 5 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->findChild<QMenu*>() != nullptr; }, 5000));
    QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->rect().center());
    EXPECT_TRUE(env.workspace.activated.isEmpty()); // the long press was no click
}

TEST_F(TileMenuTest, WheelCyclesWindowsInAFixedOrderOrLeavesItToTheBar) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {kEditor}; });
    makeBar();
    DockApplicationTile* tile = bar->applicationTile(0);
    // Sends one wheel event with only an angle delta, where 120 is one notch and negative values
    // scroll down, and tells whether the tile took it.
    auto wheel = [&](int dy) {
        QWheelEvent event(QPointF(tile->rect().center()), tile->mapToGlobal(QPointF(0, 0)),
                          QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(tile, &event);
        return event.isAccepted();
    };

    env.workspace.windowLists[kEditor] = {{5, "a"}};
    EXPECT_FALSE(wheel(-120)); // one window: nothing to cycle, the bar may scroll

    // Most recent first: 9 is in front. In id order 2, 5, 9: down goes on (wrapping), up back.
    env.workspace.windowLists[kEditor] = {{9, "c"}, {2, "a"}, {5, "b"}};
    // The workspace's list does not change when a window is activated, so 9 stays in front for
    // each step: down wraps from 9 to 2, up goes from 9 to 5.
    EXPECT_TRUE(wheel(-120));
    EXPECT_TRUE(wheel(120));
    // Touchpad steps add up to one notch before anything happens.
    EXPECT_TRUE(wheel(-60));
    // The half notch was accepted but activated nothing yet. The next -60 makes it -120 in total,
    // and down from 9 gives 2 again.
    EXPECT_EQ(env.workspace.activatedWindows, (QList<quint32>{2, 5}));
    EXPECT_TRUE(wheel(-60));
    EXPECT_EQ(env.workspace.activatedWindows, (QList<quint32>{2, 5, 2}));
}

TEST_F(TileMenuTest, WindowsWithoutAnEntryGetTilesThatCannotBePinned) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {kEditor}; });
    env.workspace.groups = {{QStringLiteral("XClock"), QStringLiteral("XClock")}};
    env.workspace.groupWindowLists[QStringLiteral("XClock")] = {{4, "clock"}, {8, "big clock"}};
    // No desktop entry is running, so the second tile can only come from the window group set
    // above.
    env.workspace.setRunning({});
    makeBar();
    ASSERT_EQ(env.model->runningWindowGroups().size(), 1);
    // After the entries, with no path: the model's paths and the pinned list never see it.
    EXPECT_EQ(bar->applicationPaths(), QStringList{kEditor});
    DockApplicationTile* tile = bar->applicationTile(1);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->groupKey(), QStringLiteral("XClock"));
    EXPECT_EQ(tile->toolTip(), QStringLiteral("XClock"));
    // The application strip spans both tiles, so a group tile is part of it although it has no
    // path.
    EXPECT_EQ(bar->barLayout().strip,
              bar->barLayout().items[0].frame.united(bar->barLayout().items[1].frame));

    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    EXPECT_EQ(env.workspace.activatedWindows, QList<quint32>{4}); // the most recent window
    EXPECT_TRUE(env.workspace.launched.isEmpty());
    QTest::mouseClick(tile, Qt::MiddleButton, {}, tile->rect().center());
    EXPECT_TRUE(env.workspace.launched.isEmpty()); // nothing to launch

    EXPECT_EQ(openMenu(tile), (QStringList{"clock", "big clock", "-", "Quit"}));
    choose(QStringLiteral("Quit"));
    // As with an ordinary application, Quit closes all of the group's windows in list order.
    EXPECT_EQ(env.workspace.closedWindows, (QList<quint32>{4, 8}));
    EXPECT_TRUE(bar->config().appPaths == QStringList{kEditor});

    // Its windows close: the tile goes.
    env.workspace.groups.clear();
    // Clearing the list is a plain write; this call is what makes the bar follow it. The tile
    // pointer from above must not be used after this.
    env.workspace.setRunning({});
    EXPECT_EQ(bar->applicationTile(1), nullptr);
}

} // namespace
} // namespace ovelin
