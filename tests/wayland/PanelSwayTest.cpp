// The whole program on headless sway beside another panel (swaybar, a layer surface that
// reserves the bottom 30 pixels: tests/wayland-session.sh with OVELIN_WAYLAND_PANEL=1), at the
// output's scale (1, and 2 in a second run). The bar stacks above the panel, and a tiled window
// ends above both, as on an X11 desktop with a bottom panel.
#include "wayland/SwayProbe.h"

#include <QElapsedTimer>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>

namespace ovelin::testing {
namespace {

constexpr int panel = 30;
constexpr int barSize = 86;
constexpr int edgeGap = 10;

TEST(PanelSway, TheBarStacksAbovePanelAndTiledWindowsEndAboveBoth) {
    const SwayOutput o = SwayProbe::output(QStringLiteral("HEADLESS-1"));
    ASSERT_EQ(o.rect.size(), QSize(1920, 1080)) << "a 1920x1080 logical output";
    ASSERT_TRUE(SwayProbe::movePointer(960, 300));

    QTemporaryDir home;
    QDir().mkpath(home.filePath(QStringLiteral(".config/ovelin")));
    QFile settings(home.filePath(QStringLiteral(".config/ovelin/ovelin.preferences.v1.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"setupComplete":true,"autoHide":false,"launchAtLogin":false,)"
                   R"("displays":{"HEADLESS-1":{"position":"bottom","widgets":[],"barSize":86}}})");
    settings.close();
    Client program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program chooses its backend
    env.insert(QStringLiteral("HOME"), home.path());
    program.process->setProcessEnvironment(env);
    program.process->start(QStringLiteral(OVELIN_PROGRAM), {});
    ASSERT_TRUE(program.process->waitForStarted(5000));

    // A tiled window ends above both: the panel's 30 pixels and the bar's reserved depth.
    auto foot = startFoot(QStringLiteral("tiled"), QStringLiteral("sleep 600"));
    const auto tiled = [] {
        return SwayProbe::rect(
            SwayProbe::window(QStringLiteral("tiled")).value(QStringLiteral("rect")).toObject());
    };
    const int free = 1080 - panel - edgeGap - barSize;
    SWAY_WAIT_UNTIL(tiled() == QRect(0, 0, 1920, free), 15000)
        << tiled().height() << " high, " << free << " expected";

    // Below it, in device pixels: the panel's rows (drawn across the whole width) and the
    // bar's plate, centred, in a band of the bar's size with the plate inset alike on both
    // sides, its edge gap to the panel or to the screen's edge. (sway arranges the "top" layer
    // before the "bottom" one, where swaybar is: the bar takes the edge, the panel sits above.)
    const double s = o.scale;
    QImage shot;
    QRect plate;
    int panelRows = 0;
    const auto measure = [&] {
        shot = SwayProbe::screenshot(o.name);
        plate = {};
        panelRows = 0;
        for (int y = int(free * s); y < shot.height(); ++y) {
            if (shot.pixel(0, y) != SwayProbe::background) {
                ++panelRows;
                continue;
            }
            plate |=
                SwayProbe::painted(shot, QRect(0, y, shot.width(), 1), SwayProbe::cursorBox(o));
        }
        return !plate.isEmpty();
    };
    // The same picture for half a second: the panel and the bar may still be drawing their
    // first frames, and the bar grows by the terminal's tile once it is listed.
    QRect lastPlate;
    int lastRows = -1;
    QElapsedTimer unchanged;
    SWAY_WAIT_UNTIL(
        [&] {
            const bool drawn = measure();
            if (!drawn || plate != lastPlate || panelRows != lastRows) {
                lastPlate = plate;
                lastRows = panelRows;
                unchanged.start();
                return false;
            }
            return unchanged.elapsed() >= 500;
        }(),
        15000);
    EXPECT_EQ(panelRows, int(panel * s));
    // Centred to a logical pixel (the compositor rounds an odd width's half down).
    EXPECT_LE(std::abs(plate.left() - (shot.width() - 1 - plate.right())), int(s));
    const int inset =
        plate.top() - int(free * s) - (plate.top() > int((free + panel) * s) ? int(panel * s) : 0);
    const int below = shot.height() - 1 - plate.bottom();
    EXPECT_GT(inset, 0);
    EXPECT_TRUE(below == inset + int(edgeGap * s) || below == inset + int((edgeGap + panel) * s))
        << "plate " << plate.top() << "-" << plate.bottom() << ", inset " << inset;
    if (HasFailure()) {
        shot.save(QStringLiteral("/tmp/panel-fail.png"));
        std::cerr << program.process->readAllStandardError().constData();
    }
}

} // namespace
} // namespace ovelin::testing
