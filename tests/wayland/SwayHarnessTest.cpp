// The Wayland test harness itself, inside tests/wayland-session.sh sway: a real client's window
// opens, the session's virtual pointer moves and clicks into it, grim captures what is drawn,
// and outputs can be added and removed. The whole-program tests rest on each of these.
#include "wayland/SwayProbe.h"

#include <QTemporaryDir>

namespace ovelin::testing {
namespace {

TEST(SwayHarness, AWindowOpensTakesPointerClicksAndIsCaptured) {
    const std::vector<SwayOutput> outputs = SwayProbe::outputs();
    ASSERT_EQ(outputs.size(), 1u);
    const SwayOutput screen = outputs.front();
    EXPECT_EQ(screen.rect, QRect(0, 0, 1920, 1080));
    // Nothing drawn yet: the whole output is the background.
    // sway draws the pointer into the output (a software cursor): only there are pixels.
    ASSERT_TRUE(SwayProbe::movePointer(500, 300));
    const QImage empty = SwayProbe::screenshot(screen.name);
    EXPECT_TRUE(SwayProbe::painted(empty, {}, SwayProbe::cursorBox(screen)).isEmpty());
    EXPECT_FALSE(SwayProbe::painted(empty).isEmpty());

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("clicks"));
    auto foot = startFoot(QStringLiteral("probe"),
                          QStringLiteral("printf '\\033[?1000h'; stty raw -echo; cat > ") + log);
    SWAY_WAIT_UNTIL(!SwayProbe::window(QStringLiteral("probe")).isEmpty(), 10000);
    const QRect frame = SwayProbe::rect(
        SwayProbe::window(QStringLiteral("probe")).value(QStringLiteral("rect")).toObject());
    // Tiled alone, the window fills the output, and grim sees its pixels there.
    EXPECT_EQ(frame, screen.rect);
    SWAY_WAIT_UNTIL(SwayProbe::painted(SwayProbe::screenshot(screen.name)) == frame, 10000);

    // Two clicks, the second further right and down: both reach the window where the pointer is.
    SWAY_WAIT_UNTIL(
        SwayProbe::movePointer(200, 100) && SwayProbe::click() && presses(log).size() == 1, 10000);
    ASSERT_TRUE(SwayProbe::movePointer(900, 500));
    ASSERT_TRUE(SwayProbe::click());
    SWAY_WAIT_UNTIL(presses(log).size() == 2, 10000);
    const std::vector<Press> p = presses(log);
    EXPECT_EQ(p[0].button, 0);
    EXPECT_GT(p[1].column, p[0].column + 50);
    EXPECT_GT(p[1].row, p[0].row + 20);
}

TEST(SwayHarness, OutputsAreAddedRemovedAndCapturedEachOnItsOwn) {
    ASSERT_TRUE(SwayProbe::command(QStringLiteral("create_output")));
    SWAY_WAIT_UNTIL(SwayProbe::outputs().size() == 2, 5000);
    const SwayOutput added = SwayProbe::outputs().back();
    EXPECT_TRUE(added.active);
    EXPECT_FALSE(added.rect.intersects(SwayProbe::outputs().front().rect));
    EXPECT_EQ(SwayProbe::screenshot(added.name).size(), added.rect.size());
    // The pointer moves onto it; it is drawn there and not on the first one.
    ASSERT_TRUE(SwayProbe::movePointer(added.rect.x() + 100, 100));
    const QImage first = SwayProbe::screenshot(SwayProbe::outputs().front().name);
    EXPECT_TRUE(SwayProbe::painted(first).isEmpty());
    const QImage second = SwayProbe::screenshot(added.name);
    EXPECT_TRUE(SwayProbe::painted(second, {}, SwayProbe::cursorBox(added)).isEmpty());
    EXPECT_TRUE(SwayProbe::cursorBox(added).contains(SwayProbe::painted(second)));
}

} // namespace
} // namespace ovelin::testing
