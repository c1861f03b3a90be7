#include "X11TestSupport.h"
#include "platform/linux/LinuxScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ovelin;
using ovelin::testing::XClient;

namespace {

constexpr int timeoutMs = 10000;

QStringList ids(const QList<ScreenInfo>& screens) {
    QStringList out;
    for (const ScreenInfo& s : screens)
        out.append(s.id);
    return out;
}

std::optional<ScreenInfo> byId(const QList<ScreenInfo>& screens, const QString& id) {
    for (const ScreenInfo& s : screens) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

// Bottom strut of the given height over root columns [x0, x1].
QList<uint32_t> bottomStrut(uint32_t height, uint32_t x0, uint32_t x1) {
    return {0, 0, 0, height, 0, 0, 0, 0, 0, 0, x0, x1};
}

} // namespace

// The session's Xvfb is one 1920x1080 output, "screen"; xrandr --setmonitor splits it in two.
TEST(ScreensX11, FollowsMonitorsAndStrutsWithOneChangePerChange) {
    XClient x;
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(x.waitForWindowManager());
    LinuxScreens screens;
    ASSERT_EQ(screens.screens().size(), 1);
    const ScreenInfo single = screens.screens().first();
    EXPECT_EQ(single.frame, QRectF(0, 0, 1920, 1080));
    EXPECT_EQ(single.visibleFrame, single.frame);
    ASSERT_TRUE(screens.mainScreen().has_value());
    EXPECT_FALSE(single.id.isEmpty());
    EXPECT_FALSE(single.displayName.isEmpty());

    QSignalSpy changed(&screens, &Screens::changed);
    ASSERT_TRUE(XClient::xrandr({"--setmonitor", "OVL-LEFT", "960/254x1080/286+0+0", "screen"}));
    ASSERT_TRUE(XClient::xrandr({"--setmonitor", "OVL-RIGHT", "960/254x1080/286+960+0", "none"}));
    OVELIN_WAIT_EQ(screens.screens().size(), 2, timeoutMs);
    QStringList names = ids(screens.screens());
    names.sort();
    EXPECT_EQ(names, QStringList({"OVL-LEFT", "OVL-RIGHT"}));
    const auto left = byId(screens.screens(), "OVL-LEFT");
    const auto right = byId(screens.screens(), "OVL-RIGHT");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->frame, QRectF(0, 0, 960, 1080));
    EXPECT_EQ(right->frame, QRectF(960, 0, 960, 1080));
    EXPECT_EQ(screens.screenAt(QPointF(1000, 10))->id, "OVL-RIGHT");
    const qsizetype afterMonitors = changed.count();
    EXPECT_GE(afterMonitors, 1);

    // Ovelin's own bar reserves nothing for itself: a strut on one of our windows is ignored.
    QWidget own;
    own.setGeometry(0, 880, 960, 200);
    own.winId();
    x.setStrut(xcb_window_t(own.winId()), bottomStrut(200, 0, 959));
    own.show();
    OVELIN_WAIT_UNTIL(x.clientList().contains(xcb_window_t(own.winId())), timeoutMs);

    // A panel on the left monitor's bottom edge shrinks that monitor only.
    changed.clear();
    const xcb_window_t dock = x.createDock(QRect(0, 1040, 960, 40), bottomStrut(40, 0, 959));
    ASSERT_TRUE(changed.wait(timeoutMs));
    EXPECT_EQ(byId(screens.screens(), "OVL-LEFT")->visibleFrame, QRectF(0, 0, 960, 1040));
    EXPECT_EQ(byId(screens.screens(), "OVL-RIGHT")->visibleFrame, QRectF(960, 0, 960, 1080));

    // The panel grows: one change.
    changed.clear();
    x.setStrut(dock, bottomStrut(60, 0, 959));
    ASSERT_TRUE(changed.wait(timeoutMs));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(byId(screens.screens(), "OVL-LEFT")->visibleFrame, QRectF(0, 0, 960, 1020));

    // The panel goes away: the full frame is back.
    changed.clear();
    x.destroy(dock);
    ASSERT_TRUE(changed.wait(timeoutMs));
    EXPECT_EQ(byId(screens.screens(), "OVL-LEFT")->visibleFrame, QRectF(0, 0, 960, 1080));

    // Removing a monitor is reported.
    changed.clear();
    ASSERT_TRUE(XClient::xrandr({"--delmonitor", "OVL-RIGHT"}));
    ASSERT_TRUE(changed.wait(timeoutMs));
    EXPECT_EQ(changed.count(), 1);
    OVELIN_WAIT_EQ(ids(screens.screens()), QStringList({"OVL-LEFT"}), timeoutMs);
    ASSERT_TRUE(XClient::xrandr({"--delmonitor", "OVL-LEFT"}));
    OVELIN_WAIT_EQ(screens.screens().size(), 1, timeoutMs);
}
