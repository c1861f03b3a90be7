// The whole program on headless sway (tests/wayland-session.sh sway), started as a user starts
// it: it chooses Wayland itself. What is checked is what the compositor has: the bars' pixels on
// each output, the room sway leaves a tiled window, and windows in sway's tree.
#include "wayland/SwayProbe.h"

namespace ovelin::testing {
namespace {

constexpr int barSize = 86;
constexpr int edgeGap = 10;

// Settings with setup complete, one bottom bar on HEADLESS-1 without widgets.
QByteArray settings(bool autoHide) {
    return QByteArray(R"({"setupComplete":true,"autoHide":)") + (autoHide ? "true" : "false") +
           R"(,"launchAtLogin":false,"manualWeatherCity":"","displays":{"HEADLESS-1":)"
           R"({"position":"bottom","widgets":[],"appPaths":[],"tintHex":"E8ECF4",)"
           R"("backgroundHex":"252936","backgroundOpacity":0.88,"iconSize":48,"barSize":86}}})";
}

class BarsSway : public ::testing::Test {
protected:
    ProgramUnderTest program;

    void TearDown() override {
        if (HasFailure())
            std::cerr << "program's errors:\n" << program.errors().constData() << '\n';
    }

    // The bar's painted rectangle on an output (device pixels of its screenshot), the pointer
    // image left out; empty when nothing is drawn in the bottom quarter.
    static QRect bar(const SwayOutput& o) {
        const QImage shot = SwayProbe::screenshot(o.name);
        const QRect bottom(0, shot.height() * 3 / 4, shot.width(), shot.height() / 4);
        return SwayProbe::painted(shot, bottom, SwayProbe::cursorBox(o));
    }

    // A bottom bar's plate centred on its output and in the band of the bar's size that ends
    // the edge gap above the bottom.
    static bool restsAtItsEdge(const QRect& r, const SwayOutput& o) {
        const QSize size = o.rect.size() * o.scale;
        const int bandTop = size.height() - int((barSize + edgeGap) * o.scale);
        const int bandEnd = size.height() - int(edgeGap * o.scale);
        return !r.isEmpty() && r.width() > r.height() &&
               std::abs(r.left() - (size.width() - 1 - r.right())) <= 1 && r.top() > bandTop &&
               std::abs((r.top() - bandTop) - (bandEnd - r.bottom() - 1)) <= 1;
    }

    static std::string describe(const QRect& r) {
        return QStringLiteral(" (drawn: %1x%2+%3+%4)")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y())
            .toStdString();
    }

    static QRect windowRect(const QString& appId) {
        return SwayProbe::rect(SwayProbe::window(appId).value(QStringLiteral("rect")).toObject());
    }
};

TEST_F(BarsSway, EachOutputHasItsBarAtItsEdgeAndTiledWindowsEndAtItsReservedEdge) {
    ASSERT_TRUE(SwayProbe::command(QStringLiteral("create_output")));
    SWAY_WAIT_UNTIL(SwayProbe::outputs().size() == 2, 5000);
    ASSERT_TRUE(SwayProbe::movePointer(960, 300));
    program.seed(settings(false));
    program.start();
    for (const SwayOutput& o : SwayProbe::outputs()) {
        SCOPED_TRACE(o.name.toStdString());
        SWAY_WAIT_UNTIL(restsAtItsEdge(bar(o), o), 15000) << describe(bar(o));
    }
    // A window tiled on the first output ends where the bar's reserved room begins.
    ASSERT_TRUE(SwayProbe::command(QStringLiteral("focus output HEADLESS-1")));
    auto foot = startFoot(QStringLiteral("tiled"), QStringLiteral("sleep 600"));
    SWAY_WAIT_UNTIL(!windowRect(QStringLiteral("tiled")).isEmpty(), 10000);
    EXPECT_EQ(windowRect(QStringLiteral("tiled")), QRect(0, 0, 1920, 1080 - barSize - edgeGap));
    EXPECT_TRUE(program.client.process->state() == QProcess::Running);
}

TEST_F(BarsSway, AHiddenBarReservesNothingShowsFromTheEdgeAndHidesAfterThePointerLeaves) {
    ASSERT_TRUE(SwayProbe::movePointer(960, 300));
    program.seed(settings(true));
    program.start();
    const SwayOutput o = SwayProbe::output(QStringLiteral("HEADLESS-1"));
    // Started hidden: nothing drawn at the edge, and a tiled window reaches the screen's edge.
    auto foot = startFoot(QStringLiteral("tiled"), QStringLiteral("sleep 600"));
    SWAY_WAIT_UNTIL(windowRect(QStringLiteral("tiled")) == QRect(0, 0, 1920, 1080), 10000);
    ASSERT_TRUE(SwayProbe::command(QStringLiteral("[app_id=tiled] kill")));
    SWAY_WAIT_UNTIL(SwayProbe::window(QStringLiteral("tiled")).isEmpty(), 10000);
    foot.reset();
    SWAY_WAIT_UNTIL(
        SwayProbe::painted(SwayProbe::screenshot(o.name), {}, SwayProbe::cursorBox(o)).isEmpty(),
        10000);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The pointer at the bottom row reveals it; away from bar and edge it hides again.
        ASSERT_TRUE(SwayProbe::movePointer(960, 1079));
        SWAY_WAIT_UNTIL(restsAtItsEdge(bar(o), o), 10000) << describe(bar(o));
        ASSERT_TRUE(SwayProbe::movePointer(960, 300));
        SWAY_WAIT_UNTIL(bar(o).isEmpty(), 10000);
    }
}

TEST_F(BarsSway, TheSettingsWindowIsAnOrdinaryWindowOfTheCompositor) {
    program.seed(settings(false));
    program.start();
    const SwayOutput o = SwayProbe::output(QStringLiteral("HEADLESS-1"));
    SWAY_WAIT_UNTIL(restsAtItsEdge(bar(o), o), 15000) << describe(bar(o));
    // A second start hands "--settings" to the running one.
    ProgramUnderTest second;
    second.start({QStringLiteral("--settings")});
    ASSERT_TRUE(second.client.process->waitForFinished(10000));
    EXPECT_EQ(second.client.process->exitCode(), 0) << second.errors().constData();
    // One window in the tree: Ovelin's, an xdg toplevel (the bars are layer surfaces, not in it).
    SWAY_WAIT_UNTIL(SwayProbe::windows().size() == 1, 10000);
    const QJsonObject w = SwayProbe::windows().front();
    EXPECT_EQ(w.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    EXPECT_FALSE(SwayProbe::rect(w.value(QStringLiteral("rect")).toObject()).isEmpty());
    EXPECT_EQ(w.value(QStringLiteral("pid")).toInt(), int(program.client.process->processId()));
}

} // namespace
} // namespace ovelin::testing
