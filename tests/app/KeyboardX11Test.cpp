// The bar reached and walked with the keyboard alone: XTest keys (xdotool) against the whole
// program in this process, with a terminal (xterm) that has the focus before and after, on a
// real X server with openbox. With OVELIN_SHOTS_DIR set, the walk leaves screenshots there.

#include "ProgramHome.h"
#include "app/CompositionRoot.h"
#include "app/DockKeyboard.h"
#include "app/DockRuntime.h"
#include "app/ShellCommands.h"
#include "bar/ApplicationTile.h"
#include "bar/BarKeyboard.h"
#include "bar/Buttons.h"
#include "bar/DockBarView.h"
#include "panels/DockPanel.h"
#include "panels/DockPanelController.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 15000)

namespace ovelin {
namespace {

using testing::X11Probe;

using testing::xdotool;

// The window with the X input focus, as the server has it.
quint32 inputFocus() {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!p.waitForFinished())
        return 0;
    return p.readAllStandardOutput().trimmed().toUInt();
}

// The key that types a keysym at its first level.
xcb_keycode_t keycodeOf(xcb_connection_t* c, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && found == 0; ++k) {
            if (syms[k * map->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(setup->min_keycode + k);
        }
    }
    std::free(map);
    return found;
}

class KeyboardX11 : public ::testing::Test, protected testing::ProgramHome {
protected:
    X11Probe x;
    QProcess term;
    xcb_window_t termWindow = XCB_NONE;
    int shot = 0;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(x.ok());
        enterHome();
        ASSERT_TRUE(x.waitForWindowManager());
    }

    void TearDown() override {
        term.kill();
        term.waitForFinished();
    }

    // A terminal with the focus, as the user's window before the shortcut.
    void startTerminal() {
        const QList<xcb_window_t> before = x.clientList();
        term.start(QStringLiteral("xterm"),
                   {QStringLiteral("-geometry"), QStringLiteral("80x20+100+100")});
        ASSERT_TRUE(term.waitForStarted());
        WAIT_UNTIL((termWindow = [&] {
                       for (const xcb_window_t c : x.clientList()) {
                           if (!before.contains(c))
                               return c;
                       }
                       return xcb_window_t(XCB_NONE);
                   }()) != XCB_NONE);
        WAIT_UNTIL(x.activeWindow() == termWindow && inputFocus() == termWindow);
    }

    // An entry that leaves a file behind when it is opened.
    QString writeLauncher(const QString& name, const QString& mark) {
        const QString path = home.filePath(name + QStringLiteral(".desktop"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=touch " +
                mark.toUtf8() + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }

    void screenshot(const char* what) {
        const QString dir = qEnvironmentVariable("OVELIN_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QString file =
            QStringLiteral("%1/walk-%2-%3.png").arg(dir).arg(++shot).arg(QLatin1String(what));
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), file});
    }

    static DockBarView* barOf(CompositionRoot& root) {
        DockPanel* panel = onlyBar(root);
        return panel ? qobject_cast<DockBarView*>(panel->content()) : nullptr;
    }

    static QString itemName(QWidget* item) { return item ? item->accessibleName() : QString(); }

    // The ring is around the item the keyboard is on, and the screen shows it: a light stroke
    // (the default tint) on the dark plate, at the middle of its left side.
    bool ringAround(DockBarView* bar, QWidget* item) {
        const auto* ring = bar->findChild<FocusRing*>();
        const QRect at(item->mapTo(bar, QPoint(0, 0)), item->size());
        if (!ring || !ring->isVisible() || !ring->geometry().contains(at))
            return false;
        const QWidget* top = bar->window();
        const QPoint left = x.geometry(xcb_window_t(top->winId())).topLeft() +
                            ring->mapTo(top, QPoint(1, ring->height() / 2));
        const std::uint32_t rgb = x.screenPixel(left.x(), left.y());
        return ((rgb >> 16) & 0xff) > 180 && ((rgb >> 8) & 0xff) > 180 && (rgb & 0xff) > 180;
    }
};

TEST_F(KeyboardX11, TheBarIsWalkedWithKeysAndGivesTheFocusBack) {
    seed(true, false);
    const QString first = home.filePath(QStringLiteral("first-opened"));
    const QString second = home.filePath(QStringLiteral("second-opened"));
    const QString one = writeLauncher(QStringLiteral("One"), first);
    const QString two = writeLauncher(QStringLiteral("Two"), second);
    startTerminal();
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(barOf(root));
    DockBarView* bar = barOf(root);
    root.model().updateDisplay(bar->screenID(), [&](DockDisplayPreferences& c) {
        c.appPaths = {one, two};
    });
    WAIT_UNTIL(bar->applicationPaths().mid(0, 2) == (QStringList{one, two}));
    const auto panel = xcb_window_t(bar->window()->winId());
    WAIT_UNTIL(x.isViewable(panel));
    // The terminal keeps the focus while the bar just shows.
    EXPECT_EQ(inputFocus(), termWindow);

    // The command line's form of the shortcut.
    EXPECT_EQ(root.commands().run(QStringLiteral("focus-dock")).error, std::nullopt);
    WAIT_UNTIL(inputFocus() == panel && QApplication::activeWindow() == bar->window());
    WAIT_UNTIL(bar->keyboardItem() == bar->applicationTile(0) && bar->keyboardItem()->hasFocus());
    WAIT_UNTIL(ringAround(bar, bar->keyboardItem()));
    EXPECT_EQ(root.keyboard().previousWindow(), termWindow);
    screenshot("first-tile");

    ASSERT_TRUE(xdotool({"key", "Right"}));
    WAIT_UNTIL(bar->keyboardItem() == bar->applicationTile(1));
    WAIT_UNTIL(ringAround(bar, bar->keyboardItem()));
    screenshot("second-tile");

    // The tile's menu, from the keyboard; Escape closes it and the walk goes on.
    ASSERT_TRUE(xdotool({"key", "shift+F10"}));
    WAIT_UNTIL(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    {
        QWidget* menu = QApplication::activePopupWidget();
        WAIT_UNTIL(x.isViewable(xcb_window_t(menu->winId())));
        // On screen once its middle is no longer the desktop's.
        const QPoint middle = x.geometry(xcb_window_t(menu->winId())).center();
        const std::uint32_t desktop = x.screenPixel(1900, 20);
        WAIT_UNTIL(x.screenPixel(middle.x(), middle.y()) != desktop);
    }
    screenshot("menu");
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    WAIT_UNTIL(!QApplication::activePopupWidget());
    EXPECT_TRUE(bar->isNavigatingByKeyboard());

    // Home and End jump; the arrows stop at the ends.
    const QList<QWidget*> items = bar->keyboardItems();
    ASSERT_TRUE(xdotool({"key", "End"}));
    WAIT_UNTIL(bar->keyboardItem() == items.last());
    EXPECT_EQ(itemName(items.last()), QStringLiteral("Trash"));
    WAIT_UNTIL(ringAround(bar, items.last()));
    screenshot("end");
    ASSERT_TRUE(xdotool({"key", "Right", "Left"}));
    WAIT_UNTIL(itemName(bar->keyboardItem()) == QStringLiteral("Downloads"));
    ASSERT_TRUE(xdotool({"key", "Home"}));
    WAIT_UNTIL(bar->keyboardItem() == bar->applicationTile(0));
    ASSERT_TRUE(xdotool({"key", "Left"}));
    WAIT_UNTIL(bar->keyboardItem() == bar->applicationTile(0));
    ASSERT_TRUE(xdotool({"key", "Right"}));
    WAIT_UNTIL(bar->keyboardItem() == bar->applicationTile(1));

    // Enter opens the entry the keyboard is on, and only that one.
    ASSERT_TRUE(xdotool({"key", "Return"}));
    WAIT_UNTIL(QFile::exists(second));
    EXPECT_FALSE(QFile::exists(first));

    // Escape gives the focus back to the terminal.
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    WAIT_UNTIL(!bar->isNavigatingByKeyboard());
    WAIT_UNTIL(x.activeWindow() == termWindow && inputFocus() == termWindow);
    EXPECT_FALSE(bar->findChild<FocusRing*>()->isVisible());
    screenshot("focus-back");
}

// Super+Alt+D brings an auto-hidden bar out; it stays while the keyboard walks it and goes
// again after.
TEST_F(KeyboardX11, AnAutoHiddenBarStaysOutWhileItHasTheKeyboard) {
    seed(true, true);
    startTerminal();
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(barOf(root));
    DockBarView* bar = barOf(root);
    auto* panel = qobject_cast<DockPanel*>(bar->window());
    x.movePointer(600, 300);
    WAIT_UNTIL(!panel->wantsVisible());

    // The X11 shortcut, from the terminal that has the focus.
    ASSERT_TRUE(xdotool({"key", "super+alt+d"}));
    WAIT_UNTIL(panel->wantsVisible() && x.isViewable(xcb_window_t(panel->winId())));
    WAIT_UNTIL(inputFocus() == quint32(panel->winId()) && bar->keyboardItem());
    // A visibility pass with the pointer far away leaves it out.
    x.movePointer(700, 320);
    root.runtime().controller().updateVisibility(root.model(), QPointF(700, 320));
    EXPECT_TRUE(panel->wantsVisible());
    screenshot("auto-hidden-revealed");

    ASSERT_TRUE(xdotool({"key", "Escape"}));
    WAIT_UNTIL(!panel->wantsVisible());
    WAIT_UNTIL(inputFocus() == termWindow);
}

// The focus key chosen in the settings: typed into the field, stored in the document and held
// at once, the old key let go; a key another program holds is told beside the field, and the
// field refuses a key without Super, Alt or Ctrl.
TEST_F(KeyboardX11, TheFocusKeyIsChosenInTheSettings) {
    seed(true, false);
    startTerminal();
    CompositionRoot root;
    root.launch();
    WAIT_UNTIL(barOf(root));
    DockBarView* bar = barOf(root);
    const auto panel = xcb_window_t(bar->window()->winId());
    WAIT_UNTIL(x.isViewable(panel));
    ASSERT_EQ(root.commands().run(QStringLiteral("settings")).error, std::nullopt);
    WAIT_UNTIL(root.settingsWindow() && root.settingsWindow()->isVisible());
    auto* field =
        root.settingsWindow()->findChild<QKeySequenceEdit*>(QStringLiteral("focusShortcut"));
    auto* note = root.settingsWindow()->findChild<QLabel*>(QStringLiteral("focusShortcutNote"));
    ASSERT_TRUE(field && note);
    EXPECT_EQ(field->keySequence(), QKeySequence(QStringLiteral("Meta+Alt+D")));
    EXPECT_FALSE(note->isVisibleTo(root.settingsWindow()));

    // Another program holds Ctrl+Alt+J (with each lock, as a desktop's key daemon grabs).
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> program(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* other = program.get();
    ASSERT_FALSE(xcb_connection_has_error(other));
    const xcb_keycode_t j = keycodeOf(other, 'j');
    ASSERT_NE(j, 0);
    for (const int locks :
         {0, XCB_MOD_MASK_LOCK | 0, XCB_MOD_MASK_2 | 0, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2})
        ASSERT_EQ(
            xcb_request_check(
                other, xcb_grab_key_checked(other, 0, x.root(),
                                            uint16_t(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | locks),
                                            j, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
            nullptr);

    const auto type = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        field->setFocus();
        QTest::keyClick(field, key, mods);
        QSignalSpy finished(field, &QKeySequenceEdit::editingFinished);
        WAIT_UNTIL(!finished.isEmpty()); // the field waits a moment for a longer sequence
    };
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* stored;
        bool told; // a note beside the field
    };
    const Case cases[] = {
        {"free", Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+K", false},
        {"held elsewhere", Qt::Key_J, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+J", true},
        {"no modifier", Qt::Key_L, Qt::NoModifier, "Ctrl+Alt+J", true},
        {"back to free", Qt::Key_F8, Qt::MetaModifier, "Meta+F8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.key, c.mods);
        EXPECT_EQ(root.model().preferences().focusShortcut, QLatin1String(c.stored));
        EXPECT_EQ(note->isVisibleTo(root.settingsWindow()), c.told) << note->text().toStdString();
    }
    root.model().flushSave();
    QFile saved(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::optional<DockPreferences> document = PreferencesJson::decode(saved.readAll());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->focusShortcut, QStringLiteral("Meta+F8"));

    // The old keys are free again: another program can take them.
    for (const auto& [keysym, mods] :
         {std::pair<xcb_keysym_t, uint16_t>{'d', XCB_MOD_MASK_4 | XCB_MOD_MASK_1},
          {'k', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1}}) {
        xcb_generic_error_t* error = xcb_request_check(
            other, xcb_grab_key_checked(other, 0, x.root(), mods, keycodeOf(other, keysym),
                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        EXPECT_EQ(error, nullptr) << "still held: " << char(keysym);
        std::free(error);
    }

    // The new one takes the keyboard to the bar, from the terminal.
    root.settingsWindow()->hide();
    xcb_set_input_focus(other, XCB_INPUT_FOCUS_POINTER_ROOT, termWindow, XCB_CURRENT_TIME);
    xcb_flush(other);
    WAIT_UNTIL(inputFocus() == termWindow);
    ASSERT_TRUE(xdotool({"key", "super+F8"}));
    WAIT_UNTIL(inputFocus() == panel && bar->keyboardItem());
}

} // namespace
} // namespace ovelin
