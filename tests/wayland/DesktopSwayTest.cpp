// The whole program as a user starts it on a wlroots desktop: a headless sway (run inside
// tests/wayland-session.sh sway), a virtual pointer, foot windows. What is checked is what the
// compositor shows and says: screenshots (grim) and its tree (swaymsg).
#include "app/ProgramHome.h"
#include "model/BarMetrics.h"
#include "model/PreferencesJson.h"
#include "wayland/SwayProbe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace ovelin {
namespace {

#define WAIT_UNTIL(cond)                                                                           \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cond); }, 15000)) << "waited for: " #cond

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(10000);
    return p.readAllStandardOutput();
}

QJsonObject tree() {
    return QJsonDocument::fromJson(run("swaymsg", {"-t", "get_tree", "-r"})).object();
}

QRect rectOf(const QJsonObject& o) {
    const QJsonObject r = o.value("rect").toObject();
    return {r.value("x").toInt(), r.value("y").toInt(), r.value("width").toInt(),
            r.value("height").toInt()};
}

// The windows sway manages, by application id (layer surfaces are not among them).
std::vector<QJsonObject> windows() {
    std::vector<QJsonObject> found, nodes{tree()};
    while (!nodes.empty()) {
        const QJsonObject n = nodes.back();
        nodes.pop_back();
        if (n.value("type").toString().endsWith("con") && n.contains("app_id"))
            found.push_back(n);
        for (const char* key : {"nodes", "floating_nodes"}) {
            for (const QJsonValue& c : n.value(key).toArray())
                nodes.push_back(c.toObject());
        }
    }
    return found;
}

std::optional<QRect> windowRect(const QString& appId) {
    for (const QJsonObject& w : windows()) {
        if (w.value("app_id").toString() == appId)
            return rectOf(w);
    }
    return std::nullopt;
}

// What the output shows, and where it differs from its empty background.
QImage screenshot(const QString& output) {
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.png");
    run("grim", {"-o", output, file});
    return QImage(file);
}

// Where the picture differs from its background (the colour of its bottom left corner, which a
// centred bar leaves clear), in the rows near the bottom edge where the bar and its menus are
// (a foot window draws nothing there).
QRect drawnArea(const QImage& image) {
    if (image.isNull())
        return {};
    const QRgb background = image.pixel(0, image.height() - 1);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = std::max(0, image.height() - 300); y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const QRect area = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    // The headless compositor draws its cursor into the picture: alone, it is no bar.
    return area.width() >= 100 && area.height() >= 30 ? area : QRect();
}

bool outputActive(const QString& name) {
    for (const QJsonValue& o :
         QJsonDocument::fromJson(run("swaymsg", {"-t", "get_outputs", "-r"})).array()) {
        if (o.toObject().value("name").toString() == name)
            return o.toObject().value("active").toBool();
    }
    return false;
}

class DesktopSway : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.home.isValid());
        pointer.start(QStringLiteral(OVELIN_TEST_POINTER), {"1920", "1080"});
        ASSERT_TRUE(pointer.waitForReadyRead(5000)) << "no virtual pointer";
        pointer.readAll();
        // Its cursor is drawn into the pictures: keep it away from the bottom rows they look at.
        moveTo(960, 200);
        // The windows an earlier test started are gone.
        WAIT_UNTIL(windows().empty());
    }
    void TearDown() override {
        for (QProcess* p : {&program, &pointer}) {
            p->kill();
            p->waitForFinished(3000);
        }
        for (auto& p : others) {
            p->kill();
            p->waitForFinished(3000);
        }
    }

    // The program as the session starts it: the environment is the session's, not the
    // test's offscreen Qt.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_CONFIG_HOME", home.home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.home.filePath("data"));
        return env;
    }
    void startProgram(bool autoHide) {
        home.seed(true, autoHide);
        program.setProcessEnvironment(environment());
        program.start(QStringLiteral(OVELIN_BINARY), {});
        ASSERT_TRUE(program.waitForStarted(5000));
    }
    QProcess& startFoot(const QString& appId,
                        const QString& command = QStringLiteral("sleep 900")) {
        others.push_back(std::make_unique<QProcess>());
        others.back()->start("foot", {"--app-id=" + appId, "sh", "-c", command});
        return *others.back();
    }
    void point(const QString& command) {
        pointer.write(command.toUtf8() + '\n');
        ASSERT_TRUE(pointer.waitForReadyRead(5000));
        pointer.readAll();
    }
    void moveTo(int x, int y) { point(QStringLiteral("move %1 %2").arg(x).arg(y)); }
    QRect bar(const QString& output = QStringLiteral("HEADLESS-1")) {
        return drawnArea(screenshot(output));
    }
    // The bar once two pictures in a row agree: its first frames may still be filling in, and
    // a window closed just before may still be on the screen (a bar never reaches the sides).
    QRect settledBar() {
        QRect last;
        (void)QTest::qWaitFor(
            [&] {
                const QRect now = bar();
                const bool same =
                    now.isValid() && now == last && now.left() > 0 && now.right() < 1919;
                last = now;
                return same;
            },
            15000);
        return last;
    }

    testing::ProgramHome home;
    QProcess program, pointer;
    std::vector<std::unique_ptr<QProcess>> others;
};

TEST_F(DesktopSway, TheBarSitsAtItsEdgeAndKeepsItFreeOfWindows) {
    startProgram(false);
    const QRect plate = settledBar();
    // Centred along the bottom, its window 10 pixels above the edge as on X11, the plate drawn
    // its padding inside.
    const int padding = int(DockBarMetrics::outerPadding);
    EXPECT_NEAR(plate.center().x(), 960, 1) << plate.x() << "," << plate.width();
    EXPECT_NEAR(1080 - (plate.bottom() + 1), 10 + padding, 1) << plate.bottom();
    EXPECT_GT(plate.width(), 600);
    EXPECT_GT(plate.height(), 50);
    // A maximised (tiled) window ends where the bar's reserved depth begins: its window's far
    // side, as the X11 strut.
    startFoot("foot");
    WAIT_UNTIL(windowRect("foot"));
    EXPECT_NEAR(windowRect("foot")->bottom() + 1, plate.top() - padding, 1);
}

TEST_F(DesktopSway, AutoHideRevealsFromTheEdgeAndHidesAfterTheBarIsLeft) {
    moveTo(960, 400);
    startFoot("foot");
    startProgram(true);
    WAIT_UNTIL(windowRect("foot"));
    // The terminal drawn (nothing of it in the bottom rows) and no bar yet.
    WAIT_UNTIL(!bar().isValid());
    // Along the bottom row until the strip there (made once the program is up) reveals the bar.
    int x = 900;
    WAIT_UNTIL([&] {
        moveTo(x++, 1079);
        return bar().isValid();
    }());
    // It reserves nothing.
    EXPECT_EQ(windowRect("foot")->height(), 1080);
    const QRect plate = bar();
    // Over the bar it stays (past the grace a left strip has); away from it, it hides; at the
    // edge again, it returns.
    moveTo(plate.center().x(), plate.center().y());
    QTest::qWait(800);
    EXPECT_TRUE(bar().isValid());
    moveTo(960, 300);
    WAIT_UNTIL(!bar().isValid());
    moveTo(300, 1079);
    WAIT_UNTIL(bar().isValid());
}

// "Hide when a window overlaps" on sway, which tells no window's place: a tiled terminal
// (neither maximised nor fullscreen to sway) leaves the bar shown where auto-hide would hide
// it; the terminal made fullscreen and back, the bar is there again.
TEST_F(DesktopSway, ABarThatMakesWayForWindowsStaysBesideATiledOne) {
    moveTo(960, 400);
    startFoot("foot");
    {
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = true;
        p.hideForWindows = WindowOverlap::anyWindow;
        p.launchAtLogin = false;
        QDir().mkpath(home.home.filePath("config/ovelin"));
        QFile f(home.home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(*PreferencesJson::encode(p));
    }
    program.setProcessEnvironment(environment());
    program.start(QStringLiteral(OVELIN_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    WAIT_UNTIL(windowRect("foot"));
    // It reserves nothing, as a bar that may hide.
    EXPECT_EQ(windowRect("foot")->height(), 1080);
    EXPECT_TRUE(settledBar().isValid());
    run("swaymsg", {"[app_id=foot] fullscreen enable"});
    WAIT_UNTIL(!bar().isValid());
    run("swaymsg", {"[app_id=foot] fullscreen disable"});
    EXPECT_TRUE(settledBar().isValid());
}

TEST_F(DesktopSway, ATileMenuOpensBesideItsTileAndClosesOnAClickElsewhere) {
    startProgram(false);
    const QRect plate = settledBar();
    // The Trash button is the last tile of a default bar.
    const QPoint tile(plate.right() - 30, plate.center().y());
    moveTo(tile.x(), tile.y());
    point("rpress");
    point("rrelease");
    // The menu: drawn beyond the bar's plate, at the pointer.
    WAIT_UNTIL(!plate.adjusted(-2, -2, 2, 2).contains(bar()));
    EXPECT_TRUE(bar().contains(tile));
    moveTo(400, 300);
    point("press");
    point("release");
    // Nothing drawn beyond the plate any more (its texts may change meanwhile).
    const QRect around = plate.adjusted(-2, -2, 2, 2);
    const bool closed = QTest::qWaitFor([&] { return around.contains(bar()); }, 15000);
    if (!closed)
        screenshot("HEADLESS-1").save("/tmp/menu-not-closed.png");
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    EXPECT_TRUE(closed) << "drawn now: " << text(bar()).toStdString()
                        << ", the plate: " << text(plate).toStdString();
}

TEST_F(DesktopSway, TheSettingsWindowIsAnOrdinaryWindow) {
    startProgram(false);
    WAIT_UNTIL(bar().isValid());
    QProcess settings;
    settings.setProcessEnvironment(environment());
    settings.start(QStringLiteral(OVELIN_BINARY), {"--settings"});
    ASSERT_TRUE(settings.waitForFinished(10000));
    EXPECT_EQ(settings.exitCode(), 0) << settings.readAllStandardError().toStdString();
    WAIT_UNTIL(windowRect("ovelin"));
    bool titled = false;
    for (const QJsonObject& w : windows())
        titled = titled || w.value("name").toString() == "Dock Settings";
    EXPECT_TRUE(titled);
    // Tiled like any application window, and the bar still there.
    EXPECT_EQ(windowRect("ovelin")->x(), 0);
    EXPECT_TRUE(bar().isValid());
}

TEST_F(DesktopSway, OnlyWhatTheBarDrawsTakesThePointer) {
    startProgram(false);
    const QRect plate = settledBar();
    // A terminal that writes down the clicks it gets, tiled above the bar's reserved depth;
    // the bar's window reaches up into it by the room it keeps for magnified icons.
    QTemporaryDir dir;
    const QString log = dir.filePath("clicks");
    startFoot("clicks", "printf '\\033[?1000h'; stty raw -echo; cat > " + log);
    WAIT_UNTIL(windowRect("clicks"));
    const int windowBottom = windowRect("clicks")->bottom();
    const int padding = int(DockBarMetrics::outerPadding);
    ASSERT_GT(windowBottom, plate.top() - padding - 20);
    // A click in that room, beside no icon, reaches the terminal under it.
    WAIT_UNTIL([&] {
        moveTo(plate.left() + 40, windowBottom - 4);
        point("press");
        point("release");
        return !testing::presses(log).empty();
    }());
    QTest::qWait(300); // the terminal writes down any click still on its way
    const size_t before = testing::presses(log).size();
    // One on the plate does not.
    moveTo(plate.center().x(), plate.center().y());
    point("press");
    point("release");
    moveTo(plate.left() + 40, windowBottom - 4);
    point("press");
    point("release");
    WAIT_UNTIL(testing::presses(log).size() >= before + 1);
    EXPECT_EQ(testing::presses(log).size(), before + 1);
}

// The bar walked with the keyboard alone, through one virtual keyboard that lasts the whole walk:
// a terminal has the keyboard, --focus-dock hands it to the bar, Right moves to the second
// tile, Enter opens that entry and only that one, Escape gives the keyboard back to the
// terminal, which then types again.
TEST_F(DesktopSway, TheBarIsWalkedWithTheKeyboardAfterFocusDock) {
    QProcess keyboard;
    keyboard.start(QStringLiteral(OVELIN_TEST_KEYBOARD), {});
    ASSERT_TRUE(keyboard.waitForReadyRead(5000)) << "no virtual keyboard";
    ASSERT_EQ(keyboard.readLine().trimmed(), "ready");
    const auto press = [&](const QString& keys) {
        keyboard.write("key " + keys.toUtf8() + '\n');
        return keyboard.waitForReadyRead(5000) && keyboard.readLine().trimmed() == "ok";
    };
    QTemporaryDir dir;
    const QString typed = dir.filePath("typed");
    const auto opens = [&](const char* name) {
        const QString path = home.home.filePath(QLatin1String(name) + QStringLiteral(".desktop"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=touch %2\n")
                    .arg(QLatin1String(name), dir.filePath(QLatin1String(name)))
                    .toUtf8());
        // A launcher outside the application folders opens only when it is marked executable.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    };
    DockPreferences p;
    p.setupComplete = true;
    p.autoHide = false;
    p.launchAtLogin = false;
    p.displays[QStringLiteral("HEADLESS-1")].appPaths = {opens("one"), opens("two")};
    QDir().mkpath(home.home.filePath("config/ovelin"));
    QFile f(home.home.filePath("config/ovelin/ovelin.preferences.v1.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(*PreferencesJson::encode(p));
    f.close();

    const auto typedText = [&] {
        QFile text(typed);
        return text.open(QIODevice::ReadOnly) ? text.readAll() : QByteArray();
    };
    startFoot("typing", "cat > " + typed);
    WAIT_UNTIL(windowRect("typing"));
    // The terminal types what the keyboard sends (once it has the keyboard); a last line typed
    // once tells that every earlier key has arrived.
    WAIT_UNTIL(press("a") && press("Return") && !typedText().isEmpty());
    ASSERT_TRUE(press("z") && press("Return"));
    WAIT_UNTIL(typedText().endsWith("z\n"));
    const QByteArray before = typedText();
    program.setProcessEnvironment(environment());
    program.start(QStringLiteral(OVELIN_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    settledBar();

    QProcess focus;
    focus.setProcessEnvironment(environment());
    focus.start(QStringLiteral(OVELIN_BINARY), {"--focus-dock"});
    ASSERT_TRUE(focus.waitForFinished(10000));
    ASSERT_EQ(focus.exitCode(), 0) << focus.readAllStandardError().toStdString();
    // The walk starts on the first tile; Right goes to the second, Enter opens it.
    ASSERT_TRUE(press("Right"));
    ASSERT_TRUE(press("Return"));
    WAIT_UNTIL(QFile::exists(dir.filePath("two")));
    EXPECT_FALSE(QFile::exists(dir.filePath("one")));
    EXPECT_EQ(typedText(), before) << "a key of the walk reached the terminal";

    // Escape ends the walk: the terminal has the keyboard again (a key sent before the
    // compositor has moved it is lost, so the next one is tried until one arrives).
    ASSERT_TRUE(press("Escape"));
    WAIT_UNTIL(press("b") && press("Return") && typedText().endsWith("b\n"));
}

// Last: the output it adds stays for the rest of the session (sway 1.7 cannot take a headless
// output away again: it has no "unplug", and it ignores "disable" for them).
TEST_F(DesktopSway, AnOutputAddedLaterGetsItsOwnBar) {
    startProgram(false);
    WAIT_UNTIL(bar().isValid());
    run("swaymsg", {"create_output"});
    WAIT_UNTIL(outputActive("HEADLESS-2"));
    WAIT_UNTIL(bar("HEADLESS-2").isValid());
    WAIT_UNTIL(std::abs(bar("HEADLESS-2").center().x() - bar().center().x()) <= 1);
    EXPECT_EQ(bar("HEADLESS-2").bottom(), bar().bottom());
    ASSERT_EQ(program.state(), QProcess::Running);
}

} // namespace
} // namespace ovelin
