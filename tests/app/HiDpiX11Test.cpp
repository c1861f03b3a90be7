#include "ProgramHome.h"
#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "bar/ApplicationTile.h"
#include "bar/DockBarView.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanelController.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

// Generous: CI runs on two loaded cores; a met condition returns at once.
#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 20000)

namespace ovelin {
namespace {

using testing::X11Probe;

// One 3840x2160 screen, run once per scale Qt may be given (QT_SCALE_FACTOR, or Xft.dpi, which
// Qt turns into the same factor): everything checked is what the X server has, in device
// pixels.
constexpr int rootWidth = 3840;
constexpr int rootHeight = 2160;

// The device rows whose logical row is one of the screen's last three, where the pointer
// counts as at the edge: the first of them, by scale.
int firstEdgeRow(qreal scale) {
    const struct {
        qreal scale;
        int row;
    } rows[] = {{1, 2157}, {1.5, 2156}, {2, 2154}};
    for (const auto& r : rows) {
        if (r.scale == scale)
            return r.row;
    }
    ADD_FAILURE() << "no edge row for scale " << scale;
    return 0;
}

class HiDpiX11 : public ::testing::Test, protected testing::ProgramHome {
protected:
    X11Probe x;
    qreal scale = 1;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(x.ok());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        ASSERT_TRUE(x.waitForWindowManager());
        scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size() * scale,
                  QSize(rootWidth, rootHeight));
    }

    void seed(bool autoHide) { ProgramHome::seed(true, autoHide); }

    // Where the bar's window goes for this logical frame: position and size each rounded to
    // whole logical pixels, then scaled and rounded by Qt.
    QRect native(const QRectF& logical) const {
        const QRect r(qRound(logical.x()), qRound(logical.y()), qRound(logical.width()),
                      qRound(logical.height()));
        return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
                     qRound(r.height() * scale));
    }

    // Within a device pixel of rounding on every side (at 1.5 Qt may make the window a pixel
    // shorter than its frame scaled).
    static bool near(const QRect& a, const QRect& b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
               std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
    }

    // One input rectangle, the bar's plate in device pixels (within a pixel of rounding): the
    // room the window keeps for magnified icons lets the pointer through.
    bool takesPointerOnItsPlate(DockPanel& bar) {
        const auto w = xcb_window_t(bar.winId());
        const QList<QRect> shape = x.inputShape(w);
        return shape.size() == 1 &&
               near(shape.first().translated(x.geometry(w).topLeft()), native(bar.restingFrame()));
    }

    // The top (bottom bar) of the plate on the server: where the input shape starts.
    int plateTop(xcb_window_t w) {
        const QList<QRect> shape = x.inputShape(w);
        return x.geometry(w).y() + (shape.isEmpty() ? 0 : shape.first().y());
    }

    QRect edgeStrip() const {
        const int first = firstEdgeRow(scale);
        return QRect(0, first, rootWidth, rootHeight - first);
    }
};

TEST_F(HiDpiX11, AnAutoHiddenBarComesBackAtTheEdgeAndGoesAway) {
    seed(true);
    CompositionRoot root;
    LinuxPointerMonitor events; // hears the same pointer events as the program
    events.start();
    QSignalSpy moves(&events, &PointerMonitor::pointerEvent);
    x.movePointer(rootWidth / 2, rootHeight / 2);
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const QRect rest = native(bar->restingFrame());
    EXPECT_FALSE(bar->wantsVisible());
    // The bar rests ten logical pixels above the bottom.
    EXPECT_EQ(rest.y() + rest.height(), rootHeight - qRound(10 * scale));

    // Hidden, it listens on the device rows where the pointer counts as at the edge.
    WAIT_UNTIL(x.inputOnlyOverlays() == QList<QRect>{edgeStrip()});

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Pushed down against the bottom, as a hand does: the pointer ends on the last row.
        x.warp(rest.center().x() + 100 * round, rootHeight / 2);
        x.fakeRelativeMotion(0, rootHeight);
        WAIT_UNTIL(bar->wantsVisible());
        // The resting frame is asked again: widget texts settle while the start finishes.
        WAIT_UNTIL(x.isViewable(w) && near(x.geometry(w), native(bar->windowFrame())) &&
                   bar->animation() == nullptr);
        WAIT_UNTIL(takesPointerOnItsPlate(*bar));
        EXPECT_TRUE(x.inputOnlyOverlays().isEmpty());

        // Along the last row it stays.
        for (int step = 0; step < 3; ++step) {
            moves.clear();
            x.fakeRelativeMotion(-7, 0);
            WAIT_UNTIL(!moves.isEmpty());
            QCoreApplication::processEvents();
            ASSERT_TRUE(bar->wantsVisible()) << "hid on the last row, step " << step;
        }

        // Well above it, it hides and listens at the edge again.
        x.fakeRelativeMotion(0, -rootHeight / 2);
        WAIT_UNTIL(!bar->wantsVisible());
        WAIT_UNTIL(!x.isViewable(w));
        WAIT_UNTIL(x.inputOnlyOverlays() == QList<QRect>{edgeStrip()});
    }
}

// Another client's drag holds the pointer, so no crossing reaches the edge strip; its XDND
// messages do. Qt's own drag source (a separate process) is driven by XTest.
TEST_F(HiDpiX11, ADragHeldAtTheEdgeRevealsTheBarAndDropsOnIt) {
    seed(true);
    CompositionRoot root;
    x.movePointer(rootWidth / 2, rootHeight / 2);
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    WAIT_UNTIL(x.inputOnlyOverlays() == QList<QRect>{edgeStrip()});

    const QString entry = writeApplication("probe-viewer");
    const QList<xcb_window_t> existing = x.clientList();
    QProcess source;
    source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    source.start(
        QStringLiteral(OVELIN_TEST_CLIENT),
        {QStringLiteral("--drag"), QString::fromUtf8(QUrl::fromLocalFile(entry).toEncoded())});
    ASSERT_TRUE(source.waitForStarted());
    xcb_window_t window = XCB_NONE;
    WAIT_UNTIL((window = [&] {
                   for (const xcb_window_t c : x.clientList()) {
                       if (!existing.contains(c) && x.isViewable(c))
                           return c;
                   }
                   return xcb_window_t(XCB_NONE);
               }()) != XCB_NONE);
    const QRect from = x.geometry(window);

    // Pressed in the source's window, then down into the edge rows, and the bar comes. (Not
    // onto the very last row: at 2x Qt's own drag source rounds that row off the screen and
    // looks for no target there.)
    x.movePointer(from.center().x(), from.center().y());
    x.press();
    x.fakeRelativeMotion(5, 5);
    x.fakeRelativeMotion(0, edgeStrip().y() + 1 - (from.center().y() + 5));
    WAIT_UNTIL(bar->wantsVisible());
    // (The source's window is a running application now: the bar is a tile longer.)
    WAIT_UNTIL(x.isViewable(w) && near(x.geometry(w), native(bar->windowFrame())) &&
               bar->animation() == nullptr);
    const QRect rest = x.geometry(w);
    // Aimed at the applications (the far end holds folders and the Trash, which take files).
    const DockApplicationTile* tile = bar->content()->findChild<DockApplicationTile*>();
    ASSERT_NE(tile, nullptr);
    const QPoint target =
        rest.topLeft() +
        (QRectF(tile->mapTo(bar, QPoint(0, 0)), tile->size()).center() * scale).toPoint();

    // Up onto the bar in steps: it stays while the drag is over it, which the bar hears.
    struct DragMoves : QObject {
        int moves = 0;
        int drops = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            moves += e->type() == QEvent::DragMove;
            drops += e->type() == QEvent::Drop;
            return false;
        }
    } over;
    bar->content()->installEventFilter(&over);
    const int climb = edgeStrip().y() + 1 - target.y();
    x.fakeRelativeMotion(target.x() - from.center().x() - 5, 0);
    for (int step = 0; step < 4; ++step)
        x.fakeRelativeMotion(0, -climb / 4);
    WAIT_UNTIL(over.moves > 0);
    EXPECT_TRUE(bar->wantsVisible());
    x.release();
    // The bar took the drop, the source heard so, and the application is pinned.
    WAIT_UNTIL(source.canReadLine());
    EXPECT_EQ(source.readLine().trimmed(), "dropped");
    EXPECT_EQ(over.drops, 1);
    EXPECT_TRUE(bar->wantsVisible());
    WAIT_UNTIL(root.model()
                   .preferencesFor(root.runtime().controller().displayIDs().value(0))
                   .appPaths.contains(entry));
    source.kill();
    source.waitForFinished();
}

TEST_F(HiDpiX11, AStayingBarReservesAndTakesTheDevicePixelsItDraws) {
    seed(false);
    CompositionRoot root;
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    // Asked again while waiting: the resting frame settles as the start finishes.
    WAIT_UNTIL(x.isViewable(w) && near(x.geometry(w), native(bar->windowFrame())));
    WAIT_UNTIL(takesPointerOnItsPlate(*bar));
    // The window is the plate and the room above it for magnified icons.
    EXPECT_GE(bar->headroom(), 10);
    EXPECT_NEAR(plateTop(w) - x.geometry(w).y(), bar->headroom() * scale, 1);

    // From the screen's bottom to the top of the bar's plate (not of its window), over its
    // extent.
    const QRect g = x.geometry(w);
    const QList<std::uint32_t> strut{0,
                                     0,
                                     0,
                                     std::uint32_t(rootHeight - plateTop(w)),
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     std::uint32_t(g.x()),
                                     std::uint32_t(g.x() + g.width() - 1)};
    WAIT_UNTIL(x.cardinals(w, "_NET_WM_STRUT_PARTIAL") == strut);
}

TEST_F(HiDpiX11, ATileMenuOpensAtTheTile) {
    seed(false);
    CompositionRoot root;
    root.launch();
    DockPanel* bar = onlyBar(root);
    ASSERT_NE(bar, nullptr);
    const auto w = xcb_window_t(bar->winId());
    const QString entry = writeApplication("Probe Editor");
    root.model().pinApplication(QUrl::fromLocalFile(entry));
    DockApplicationTile* tile = nullptr;
    WAIT_UNTIL((tile = bar->content()->findChild<DockApplicationTile*>()) != nullptr);
    WAIT_UNTIL(x.isViewable(w) && near(x.geometry(w), native(bar->windowFrame())) &&
               bar->animation() == nullptr);

    // The tile's centre on the server: the window's place there plus the tile's place in it.
    const QPointF inWindow = QRectF(tile->mapTo(bar, QPoint(0, 0)), tile->size()).center();
    QPoint click = x.geometry(w).topLeft() + (inWindow * scale).toPoint();
    // A right click at the tile's centre; then a left click off it once the application is
    // gone, which opens the menu that offers to remove it, at the click too.
    // Inside the tile wherever magnification has moved it; the tile may be made again.
    const int offTheCentre = int(tile->width() / 8 * scale);
    for (const int button : {3, 1}) {
        SCOPED_TRACE(button);
        if (button == 1) {
            ASSERT_TRUE(QFile::remove(entry));
            click.rx() += offTheCentre;
        }
        x.movePointer(click.x(), click.y());
        WAIT_UNTIL(!static_cast<DockBarView*>(bar->content())->isAnimating());
        // Clicked again when the first is lost on a loaded machine, as a hand would.
        QMenu* menu = nullptr;
        const auto opened = [&] {
            return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
        };
        for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
            x.click(std::uint8_t(button));
            (void)QTest::qWaitFor(opened, 5000);
        }
        ASSERT_NE(menu, nullptr);
        const auto m = xcb_window_t(menu->winId());
        WAIT_UNTIL(x.isViewable(m));

        // Right above the bar's plate (the work area ends there: the bar reserves the rest),
        // from the click to the right, within a device pixel of rounding.
        const QRect g = x.geometry(m);
        const int top = plateTop(w);
        const int slack = int(std::ceil(scale));
        EXPECT_LE(std::abs(g.x() - click.x()), slack) << g.x() << " vs " << click.x();
        EXPECT_LE(std::abs(g.y() + g.height() - top), slack) << g.y() + g.height() << " vs " << top;
        EXPECT_TRUE(QRect(0, 0, rootWidth, rootHeight).contains(g));
        menu->close();
        WAIT_UNTIL(!x.isViewable(m));
    }
}

} // namespace
} // namespace ovelin
