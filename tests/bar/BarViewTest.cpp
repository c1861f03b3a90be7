#include "BarTestSupport.h"

#include "bar/BarNotice.h"
#include "bar/Buttons.h"
#include "bar/NameLabel.h"
#include "bar/ScrollCue.h"
#include "bar/TilePainting.h"
#include "bar/WidgetTileView.h"

#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

class BarViewTest : public testing::Test {
protected:
    BarModel env;
    ManualFrameClock* clock = nullptr;
    std::unique_ptr<DockBarView> bar;

    DockBarView& makeBar() {
        auto c = std::make_unique<ManualFrameClock>();
        clock = c.get();
        bar = std::make_unique<DockBarView>(*env.model, QStringLiteral("DP-1"), std::move(c));
        bar->resize(bar->sizeHint());
        return *bar;
    }
    // A point in widget coordinates at content coordinate `along` inside the strip.
    QPointF stripPoint(double along) const {
        const QRectF strip = bar->barLayout().strip.translated(bar->contentShift());
        return bar->barLayout().vertical ? QPointF(strip.center().x(), strip.top() + along)
                                         : QPointF(strip.left() + along, strip.center().y());
    }
    QList<BarItem::Kind> kinds() const {
        QList<BarItem::Kind> k;
        for (const BarItem& item : bar->barLayout().items)
            k << item.kind;
        return k;
    }
    static QColor pixel(const QImage& image, QPointF p) {
        return image.pixelColor(static_cast<int>(std::floor(p.x())),
                                static_cast<int>(std::floor(p.y())));
    }
};

using Kind = BarItem::Kind;

TEST_F(BarViewTest, PinnedFirstThenUnpinnedRunningInPathOrder) {
    env.configure([](DockDisplayPreferences& c) {
        c.appPaths = {QStringLiteral("/apps/b.desktop"), QStringLiteral("/apps/a.desktop")};
    });
    env.workspace.setRunning({QStringLiteral("/apps/a.desktop"), QStringLiteral("/x/Zed.desktop"),
                              QStringLiteral("/x/Alpha.desktop")});
    env.model->refreshSystemMetrics(); // the model reads the running set on its refresh
    makeBar();
    EXPECT_EQ(bar->applicationPaths(), (QStringList{"/apps/b.desktop", "/apps/a.desktop",
                                                    "/x/Alpha.desktop", "/x/Zed.desktop"}));
}

TEST_F(BarViewTest, AFailedSaveIsToldOnTheBarsNextRefresh) {
    makeBar();
    EXPECT_TRUE(bar->toolTip().isEmpty());
    env.store.failSaves = true;
    env.configure([](DockDisplayPreferences& c) { c.iconSize = 50; });
    EXPECT_TRUE(bar->toolTip().contains("could not be saved"));
    env.store.failSaves = false;
    env.configure([](DockDisplayPreferences& c) { c.iconSize = 52; });
    EXPECT_TRUE(bar->toolTip().isEmpty());
}

TEST_F(BarViewTest, ItemOrderAndLengthMatchMetricsForEveryPosition) {
    struct Case {
        DockPosition position;
        QList<DockWidget> widgets;
        int apps;
    };
    const Case cases[] = {
        {DockPosition::bottom, DockDisplayPreferences::defaultWidgets(), 3},
        {DockPosition::bottom, DockDisplayPreferences::defaultWidgets(), 0},
        {DockPosition::bottom, {}, 0},
        {DockPosition::left, {DockWidget::timer, DockWidget::weather}, 2},
        {DockPosition::right, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        env.configure([&](DockDisplayPreferences& d) {
            d.position = c.position;
            d.widgets = c.widgets;
            d.appPaths.clear();
            for (int i = 0; i < c.apps; ++i)
                d.appPaths << QStringLiteral("/apps/%1.desktop").arg(i);
        });
        makeBar();
        const DockBarMetrics m(bar->config());
        const BarLayout& layout = bar->barLayout();
        EXPECT_DOUBLE_EQ(layout.contentLength, m.length(c.apps));

        QList<Kind> expected;
        for (int i = 0; i < c.apps; ++i)
            expected << Kind::app;
        // A separator only between two groups that have items.
        if (!c.widgets.isEmpty()) {
            if (c.apps > 0)
                expected << Kind::separator;
            for (int i = 0; i < c.widgets.size(); ++i)
                expected << Kind::widget;
        }
        if (c.apps > 0 || !c.widgets.isEmpty())
            expected << Kind::separator;
        expected << Kind::shortcut << Kind::shortcut << Kind::shortcut;
        EXPECT_EQ(kinds(), expected);

        // Items run from the end padding with 6-pixel gaps and are centred across the bar.
        const bool vertical = c.position != DockPosition::bottom;
        double along = DockBarMetrics::endPadding;
        for (const BarItem& item : layout.items) {
            const QRectF f = item.frame;
            EXPECT_DOUBLE_EQ(vertical ? f.top() : f.left(), along);
            EXPECT_NEAR(vertical ? f.center().x() : f.center().y(), m.config.barSize / 2, 0.5);
            along += (vertical ? f.height() : f.width()) + DockBarMetrics::gap;
        }
        // The bar is sized to fit: nothing shifts or scrolls.
        EXPECT_EQ(bar->contentShift(), QPointF(0, 0));
        const QSize hint = bar->sizeHint();
        EXPECT_EQ(vertical ? hint.width() : hint.height(), static_cast<int>(m.config.barSize));
    }
}

TEST_F(BarViewTest, ItemSizesFollowTheMetrics) {
    env.configure([](DockDisplayPreferences& c) {
        c.position = DockPosition::left;
        c.iconSize = 64;
        c.barSize = 72;
        c.widgets = {DockWidget::timer};
        c.appPaths = {QStringLiteral("/apps/a.desktop")};
    });
    makeBar();
    const auto& items = bar->barLayout().items;
    // E = 48: tile 48 wide and 60 tall; timer 56 by 88; separator 24 by 1; shortcut 40 tall.
    EXPECT_EQ(items[0].frame.size(), QSizeF(48, 60));
    EXPECT_EQ(items[1].frame.size(), QSizeF(24, 1));
    EXPECT_EQ(items[2].frame.size(), QSizeF(56, 88));
    EXPECT_EQ(items[4].frame.height(), 40);
    // Child widgets sit where the layout puts them.
    EXPECT_EQ(bar->widgetTiles()[0]->geometry(), items[2].frame.toRect());
    EXPECT_EQ(bar->applicationTile(0)->geometry(), items[0].frame.toRect());
}

TEST_F(BarViewTest, ShortenedPanelScrollsAndCentresWhenLonger) {
    makeBar(); // default widgets: longer than 600
    const double length = bar->barLayout().contentLength;
    bar->resize(static_cast<int>(length) + 100, 86);
    EXPECT_EQ(bar->contentShift(), QPointF(50, 0));
    bar->resize(600, 86);
    EXPECT_EQ(bar->contentShift(), QPointF(0, 0));
    QWheelEvent wheel(QPointF(100, 40), QPointF(100, 40), QPoint(), QPoint(0, -4000), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.get(), &wheel);
    EXPECT_EQ(bar->contentShift(), QPointF(600 - length, 0)); // scrolled to the far end
    EXPECT_EQ(bar->shortcuts()[2]->geometry().right(), 600 - 12 - 1);
}

TEST_F(BarViewTest, ShortPanelShrinksTilesThenScrollsWithCuesAtTheCutEdges) {
    env.configure([](DockDisplayPreferences& c) {
        c.position = DockPosition::left;
        for (int i = 0; i < 7; ++i)
            c.appPaths << QStringLiteral("/a/%1.desktop").arg(i);
    });
    makeBar();
    bar->show();
    const auto cueShown = [&](int i) { return !bar->scrollCues()[i]->isHidden(); };
    bar->resize(86, 1060); // a left bar on a 1080-pixel screen
    EXPECT_EQ(bar->barFit().metrics().effectiveIconSize(), 27);
    EXPECT_LE(bar->barLayout().contentLength, 1060);
    EXPECT_EQ(bar->applicationTile(0)->height(), 27 + 12);
    // Trash is on the bar, not cut off.
    EXPECT_LE(bar->shortcuts()[2]->geometry().bottom(), 1060);
    EXPECT_FALSE(cueShown(0));
    EXPECT_FALSE(cueShown(1));

    bar->resize(86, 700); // smaller than even 24-pixel tiles allow
    EXPECT_EQ(bar->barFit().metrics().effectiveIconSize(), 24);
    EXPECT_TRUE(bar->barFit().scrolls);
    EXPECT_FALSE(cueShown(0));
    EXPECT_TRUE(cueShown(1));
    QWheelEvent wheel(QPointF(40, 40), QPointF(40, 40), QPoint(), QPoint(0, -8000), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.get(), &wheel);
    EXPECT_TRUE(cueShown(0));
    EXPECT_FALSE(cueShown(1));

    bar->resize(86, 1400); // room again: full size, no cues
    EXPECT_EQ(bar->barFit().metrics().effectiveIconSize(), 48);
    EXPECT_FALSE(cueShown(0) || cueShown(1));
}

// A long list scrolls: only tiles on screen load artwork, for painting and for the outline a
// desktop without a compositor cuts the bar to. Loading every pin's icon stalled the first bar
// for seconds with thousands of pins.
TEST_F(BarViewTest, OnlyTilesOnScreenLoadTheirArtwork) {
    QPixmap art(64, 64);
    art.fill(Qt::red);
    env.configure([&](DockDisplayPreferences& c) {
        c.widgets = {};
        for (int i = 0; i < 300; ++i) {
            c.appPaths << QStringLiteral("/a/%1.desktop").arg(i);
            env.workspace.icons.insert(c.appPaths.last(), QIcon(art));
        }
    });
    makeBar();
    bar->resize(700, 86);
    QWheelEvent wheel(QPointF(100, 40), QPointF(100, 40), QPoint(), QPoint(0, -1200), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.get(), &wheel); // somewhere in the middle
    ASSERT_LT(bar->contentShift().x(), -100);
    env.workspace.iconsAsked.clear();

    QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
    bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRegion outline = bar->visibleOutline();
    EXPECT_FALSE(outline.isEmpty());

    // What can be seen: tiles within a magnified icon's reach of the bar.
    const double reach = bar->barFit().metrics().magnificationRoom() / 2;
    const QRectF seen = QRectF(bar->rect()).adjusted(-reach, -reach, reach, reach);
    QSet<QString> onScreen;
    for (const BarItem& item : bar->barLayout().items) {
        if (item.kind == Kind::app && item.frame.translated(bar->contentShift()).intersects(seen))
            onScreen << bar->applicationTile(item.index)->path();
    }
    EXPECT_FALSE(env.workspace.iconsAsked.isEmpty());
    EXPECT_LT(onScreen.size(), 30);
    for (const QString& path : std::as_const(env.workspace.iconsAsked))
        EXPECT_TRUE(onScreen.contains(path)) << path.toStdString();
}

class MagnificationTest : public BarViewTest {
protected:
    void SetUp() override {
        env.configure([](DockDisplayPreferences& c) {
            c.appPaths = {"/a/1.desktop", "/a/2.desktop", "/a/3.desktop", "/a/4.desktop",
                          "/a/5.desktop"};
        });
        makeBar();
    }
};

TEST_F(MagnificationTest, PointerAtTileCentreSpringsToTheMetricsValues) {
    const DockBarMetrics m(bar->config());
    const double s = m.largestScale();
    bar->setPointer(stripPoint(2 * 62 + 28)); // centre of the third tile
    ASSERT_TRUE(bar->isAnimating());
    clock->frame();
    // Moving, not jumping.
    EXPECT_GT(bar->tileScale(2), 1.0);
    EXPECT_LT(bar->tileScale(2), s);
    clock->run();
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_DOUBLE_EQ(bar->tileScale(2), s);
    EXPECT_DOUBLE_EQ(bar->tileEmphasis(2), 1);
    for (int i : {1, 3}) {
        EXPECT_NEAR(bar->tileScale(i), 1 + 0.3433 * (s - 1), 1e-3);
        EXPECT_DOUBLE_EQ(bar->tileEmphasis(i), 0);
    }
    EXPECT_DOUBLE_EQ(bar->tileScale(0), 1);
    EXPECT_DOUBLE_EQ(bar->tileScale(4), 1);

    bar->setPointer(std::nullopt);
    clock->run();
    EXPECT_FALSE(bar->isAnimating());
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(bar->tileScale(i), 1);
        EXPECT_DOUBLE_EQ(bar->tileEmphasis(i), 0);
    }
}

TEST_F(MagnificationTest, SideBarsTrackTheVerticalCoordinate) {
    for (DockPosition position : {DockPosition::left, DockPosition::right}) {
        env.configure([&](DockDisplayPreferences& c) { c.position = position; });
        makeBar();
        const DockBarMetrics m(bar->config());
        // Pitch 66 on a side bar with the defaults: the second tile's centre is at 66 + 30.
        bar->setPointer(stripPoint(66 + 30));
        clock->run();
        EXPECT_DOUBLE_EQ(bar->tileScale(1), m.largestScale());
        EXPECT_DOUBLE_EQ(bar->tileEmphasis(1), 1);
        EXPECT_DOUBLE_EQ(bar->tileEmphasis(0), 0);
    }
}

TEST_F(MagnificationTest, PointerBetweenTilesMagnifiesBothWithoutPlate) {
    bar->setPointer(stripPoint(59));
    clock->run();
    EXPECT_NEAR(bar->tileScale(0), 1.2965, 1e-4);
    EXPECT_NEAR(bar->tileScale(1), 1.2965, 1e-4);
    EXPECT_DOUBLE_EQ(bar->tileEmphasis(0), 0);
    EXPECT_DOUBLE_EQ(bar->tileEmphasis(1), 0);
}

TEST_F(MagnificationTest, PointerOutsideTheStripIsAbsent) {
    const QRectF strip = bar->barLayout().strip;
    bar->setPointer(QPointF(strip.right() + 3, strip.center().y())); // the gap after the strip
    EXPECT_FALSE(bar->appCursor().has_value());
    bar->setPointer(QPointF(strip.center().x(), strip.top() - 2)); // above the tiles
    EXPECT_FALSE(bar->appCursor().has_value());
    EXPECT_FALSE(bar->isAnimating());
}

TEST_F(MagnificationTest, ReduceMotionNeverMagnifiesButEmphasisFollows) {
    env.workspace.reduceMotionValue = true;
    bar->setPointer(stripPoint(28));
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_DOUBLE_EQ(bar->tileScale(0), 1);
    EXPECT_DOUBLE_EQ(bar->tileEmphasis(0), 1);
    bar->setPointer(stripPoint(62 + 28 - 10));
    EXPECT_DOUBLE_EQ(bar->tileEmphasis(0), 0);
    EXPECT_NEAR(bar->tileEmphasis(1), 1 - 2 * 10.0 / 62, 1e-9);
}

// Counts paint events of one widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(MagnificationTest, StillPointerCausesNoWorkAndNoRepaint) {
    bar->show();
    bar->setPointer(stripPoint(100));
    clock->run();
    ASSERT_FALSE(bar->isAnimating());
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar->installEventFilter(&counter);

    bar->setPointer(stripPoint(100));
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_EQ(counter.paints, 0);

    bar->setPointer(stripPoint(140)); // a real move repaints
    clock->run();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(MagnificationTest, FramesRepaintOnlyIconsWhoseDrawnPixelsChange) {
    bar->show();
    QCoreApplication::processEvents();
    PaintCounter barPaints, widgetPaints;
    bar->installEventFilter(&barPaints);
    for (WidgetTileView* w : bar->widgetTiles())
        w->installEventFilter(&widgetPaints);
    ASSERT_FALSE(bar->widgetTiles().isEmpty());

    // Magnifying the first tiles repaints them, never the widget tiles beyond the strip.
    bar->setPointer(stripPoint(28));
    clock->run();
    QCoreApplication::processEvents();
    EXPECT_GT(barPaints.paints, 0);
    EXPECT_EQ(widgetPaints.paints, 0);

    // A move that changes no icon's whole-pixel place, size or emphasis step paints nothing.
    barPaints.paints = 0;
    bar->setPointer(stripPoint(28.001));
    clock->run();
    QCoreApplication::processEvents();
    EXPECT_EQ(barPaints.paints, 0);
}

// A sweep along the bar, frame by frame: every paint changes the picture, and the frames stop
// with the last visible change (an easing's tail would tick on for nothing).
TEST_F(MagnificationTest, EveryFrameOfASweepChangesThePicture) {
    // Icons with detail everywhere, so a size or place changed by a pixel shows.
    QImage art(96, 96, QImage::Format_ARGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 95, (x * y) % 256));
    for (int i = 1; i <= 5; ++i)
        env.workspace.icons.insert(QStringLiteral("/a/%1.desktop").arg(i),
                                   QIcon(QPixmap::fromImage(art)));
    makeBar();
    bar->show();
    QCoreApplication::processEvents();
    PaintCounter paints;
    bar->installEventFilter(&paints);
    QImage last = bar->grab().toImage();
    int frames = 0, framesSincePaint = 0, samePictures = 0;
    const auto frame = [&] {
        paints.paints = 0;
        clock->frame();
        ++frames;
        QCoreApplication::processEvents();
        if (paints.paints == 0) {
            ++framesSincePaint;
            return;
        }
        framesSincePaint = 0;
        const QImage now = bar->grab().toImage();
        if (now == last)
            ++samePictures;
        last = now;
    };
    for (double x = 10; x < 300; x += 6) { // 60 moves a second, a frame each
        bar->setPointer(stripPoint(x));
        frame();
    }
    bar->setPointer(std::nullopt);
    while (bar->isAnimating() && frames < 2000)
        frame();
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_EQ(samePictures, 0);
    EXPECT_LE(framesSincePaint, 1) << "of " << frames << " frames";
}

TEST_F(BarViewTest, ClicksReachTheModelAndOverflowTakesNone) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {"/a/one.desktop"}; });
    makeBar();
    bar->show();
    DockApplicationTile* tile = bar->applicationTile(0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->toolTip(), env.workspace.applicationName("/a/one.desktop"));
    EXPECT_EQ(tile->accessibleName(), tile->toolTip());

    // Magnify, then click on the part of the icon that rises above the tile.
    bar->setPointer(stripPoint(28));
    clock->run();
    const QRect frame = tile->geometry();
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, QPoint(frame.center().x(), frame.top() - 2));
    EXPECT_TRUE(env.workspace.activated.isEmpty());
    EXPECT_TRUE(env.workspace.launched.isEmpty());

    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    EXPECT_EQ(env.workspace.activated, QStringList{"/a/one.desktop"});
    EXPECT_EQ(env.workspace.launched, QStringList{"/a/one.desktop"});

    ShortcutButton* trash = bar->shortcuts()[2];
    EXPECT_EQ(trash->accessibleName(), QStringLiteral("Trash"));
    QTest::mouseClick(trash, Qt::LeftButton, {}, trash->rect().center());
    EXPECT_EQ(env.workspace.openedLocations, QList<SystemLocation>{SystemLocation::trash});
}

TEST_F(BarViewTest, DropPinsOnlyTheFirstFileAndReportsOthers) {
    makeBar();
    bar->show();
    QMimeData mime;
    mime.setUrls(
        {QUrl::fromLocalFile("/apps/first.desktop"), QUrl::fromLocalFile("/apps/second.desktop")});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->config().appPaths, QStringList{"/apps/first.desktop"});
    EXPECT_EQ(bar->applicationPaths(), QStringList{"/apps/first.desktop"});

    // Text that is a URL is used; a document is refused by the model.
    EXPECT_TRUE(bar->dropURLs({}, QStringLiteral("  file:///docs/readme.txt\n")));
    QCoreApplication::processEvents();
    EXPECT_EQ(env.model->actionError(),
              (ActionError{ActionError::Action::pin, QStringLiteral("Choose an application.")}));
    // Nothing usable: nothing happens.
    EXPECT_FALSE(bar->dropURLs({}, QStringLiteral("   ")));
}

// A drop that would do nothing is refused while the drag is over the bar (its source shows the
// refusal) and the reason shows beside the bar; an application is taken, also as text, and a
// document is followed over the bar, to the items that take files.
TEST_F(BarViewTest, DragsThatCannotPinAreRefusedWithTheReason) {
    makeBar();
    bar->show();
    struct Case {
        const char* name;
        QList<QUrl> urls;
        QString text;
        bool accepted;
    };
    const Case cases[] = {
        {"a document", {QUrl::fromLocalFile("/docs/readme.txt")}, {}, true},
        {"a web page", {QUrl("https://example.com/app.desktop")}, {}, false},
        {"plain text", {}, "hello", false},
        {"an application", {QUrl::fromLocalFile("/apps/first.desktop")}, {}, true},
        {"an application as text", {}, " file:///apps/second.desktop\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (bar->notice())
            bar->notice()->hide();
        QMimeData mime;
        if (!c.urls.isEmpty())
            mime.setUrls(c.urls);
        if (!c.text.isEmpty())
            mime.setText(c.text);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(bar.get(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        const BarNotice* notice = bar->notice();
        const bool told = notice && notice->isVisible() &&
                          notice->text() == "Only applications can be added to the Dock.";
        EXPECT_EQ(told, !c.accepted);
        if (told) { // beside the bar, not over its icons
            EXPECT_FALSE(
                notice->geometry().intersects(QRect(bar->mapToGlobal(QPoint()), bar->size())));
        }
        QDragLeaveEvent leave;
        QApplication::sendEvent(bar.get(), &leave);
    }
}

// A message goes outside the plate on the side away from the edge, centred where the user is,
// and slides along the bar to stay on screen.
TEST(BarNoticePlacement, SitsBesideThePlateAndOnScreen) {
    const QRect screen(0, 0, 1920, 1050);
    const QSize size(200, 40);
    struct Case {
        const char* name;
        QRect plate;
        DockPosition edge;
        int along;
        QRect expected;
    };
    const int g = BarNotice::gap;
    const Case cases[] = {
        {"bottom", QRect(400, 960, 1000, 86), DockPosition::bottom, 900,
         QRect(800, 960 - g - 40, 200, 40)},
        {"bottom, near the left end", QRect(0, 960, 1000, 86), DockPosition::bottom, 10,
         QRect(0, 960 - g - 40, 200, 40)},
        {"bottom, near the right end", QRect(900, 960, 1020, 86), DockPosition::bottom, 1915,
         QRect(1720, 960 - g - 40, 200, 40)},
        {"left", QRect(0, 100, 86, 800), DockPosition::left, 500, QRect(86 + g, 480, 200, 40)},
        {"right", QRect(1834, 100, 86, 800), DockPosition::right, 1040,
         QRect(1834 - g - 200, 1010, 200, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = BarNotice::placement(size, c.plate, c.edge, c.along, screen);
        EXPECT_EQ(r, c.expected);
        EXPECT_FALSE(r.intersects(c.plate));
    }
}

// Pixel probes: colours chosen so the fault shows; no text in the probed areas.
class BarPixelTest : public BarViewTest {
protected:
    QImage render() {
        QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
};

TEST_F(BarPixelTest, AnApplicationAskingForAttentionGlowsUntilItIsAnswered) {
    env.configure([](DockDisplayPreferences& c) {
        c.appPaths = {"/a/one.desktop", "/a/two.desktop"};
    });
    makeBar();
    // Outside the icon square, between the tile's edge and the icon: where only a glow reaches.
    auto probe = [&](int i) {
        const QRectF frame = bar->barLayout().items[i].frame.translated(bar->contentShift());
        const QRectF icon = BarLayout::iconFrame(frame, 48);
        return pixel(render(), QPointF(icon.left() - 3, icon.center().y()));
    };
    const QColor calm = probe(1);
    env.workspace.urgentPaths = {"/a/two.desktop"};
    env.workspace.setRunning({"/a/two.desktop"});
    const QColor urgent = probe(1);
    EXPECT_GT(urgent.red(), calm.red() + 60);
    EXPECT_EQ(probe(0), calm); // the other tile is calm
    env.workspace.urgentPaths.clear();
    env.workspace.setRunning({"/a/two.desktop"});
    EXPECT_EQ(probe(1), calm);
}

TEST_F(BarPixelTest, RunningIndicatorTakesTheTint) {
    env.configure([](DockDisplayPreferences& c) {
        c.tintHex = "FF0000";
        c.widgets = {};
        c.appPaths = {"/a/run.desktop", "/a/idle.desktop"};
    });
    env.workspace.setRunning({"/a/run.desktop"});
    env.model->refreshSystemMetrics();
    makeBar();
    const QImage image = render();
    const double e = DockBarMetrics(bar->config()).effectiveIconSize();
    const QPointF shift = bar->contentShift();
    const QRectF lit = BarLayout::indicatorFrame(bar->barLayout().items[0].frame, e);
    const QRectF dark = BarLayout::indicatorFrame(bar->barLayout().items[1].frame, e);
    EXPECT_EQ(pixel(image, lit.translated(shift).center()), QColor(255, 0, 0));
    EXPECT_NE(pixel(image, dark.translated(shift).center()).red(), 255);
}

TEST_F(BarPixelTest, EmphasisPlateAppearsUnderThePointer) {
    env.configure([](DockDisplayPreferences& c) {
        c.backgroundHex = "FFFFFF";
        c.backgroundOpacity = 1;
        c.widgets = {};
        c.appPaths = {"/a/one.desktop", "/a/two.desktop"};
    });
    env.workspace.reduceMotionValue = true; // the plate appears at once
    makeBar();
    const double e = DockBarMetrics(bar->config()).effectiveIconSize();
    const QPointF probe =
        BarLayout::iconFrame(bar->barLayout().items[0].frame, e).center() + bar->contentShift();
    EXPECT_EQ(pixel(render(), probe), QColor(Qt::white));
    bar->setPointer(stripPoint(28));
    EXPECT_EQ(pixel(render(), probe).rgb(), qRgb(20, 26, 36)); // 0.08, 0.1, 0.14
    // The neighbour has no plate.
    const QPointF other =
        BarLayout::iconFrame(bar->barLayout().items[1].frame, e).center() + bar->contentShift();
    EXPECT_EQ(pixel(render(), other), QColor(Qt::white));
}

TEST_F(BarPixelTest, MagnifiedIconIsDrawnWholeBeyondItsTile) {
    QPixmap red(256, 256);
    red.fill(Qt::red);
    env.workspace.icons.insert("/a/one.desktop", QIcon(red));
    env.configure([](DockDisplayPreferences& c) {
        c.widgets = {};
        c.appPaths = {"/a/one.desktop", "/a/two.desktop"};
    });
    makeBar();
    const QRectF tile = bar->applicationTile(0)->geometry();
    // Just above the tile and just right of it: covered only by the magnified icon.
    const QPointF above(tile.center().x(), tile.top() - 1.5);
    const QPointF beside(tile.right() + 2.5, tile.top() + 10);
    EXPECT_NE(pixel(render(), above).rgb(), qRgb(255, 0, 0));
    bar->setPointer(stripPoint(28));
    clock->run();
    const QImage magnified = render();
    EXPECT_EQ(pixel(magnified, above).rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(magnified, beside).rgb(), qRgb(255, 0, 0));
}

TEST_F(BarPixelTest, OrbitHasNoPlateAndInvisibleSeparatorsThatKeepTheirPlace) {
    env.configure([](DockDisplayPreferences& c) { c.appPaths = {"/a/one.desktop"}; });
    makeBar();
    const BarLayout graphite = bar->barLayout();
    const QPointF plateProbe(6, 43); // inside the plate, outside every item
    const QImage withPlate = render();
    EXPECT_GT(pixel(withPlate, plateProbe).alpha(), 0);
    QPointF separator;
    for (const BarItem& item : graphite.items) {
        if (item.kind == Kind::separator) {
            separator = item.frame.center();
            break;
        }
    }
    EXPECT_NE(pixel(withPlate, separator), pixel(withPlate, separator + QPointF(3, 0)));

    env.configure([](DockDisplayPreferences& c) { c.theme = DockTheme::orbit; });
    const QImage orbit = render();
    EXPECT_EQ(pixel(orbit, plateProbe).alpha(), 0);
    EXPECT_EQ(pixel(orbit, separator).alpha(), 0);
    ASSERT_EQ(bar->barLayout().items.size(), graphite.items.size());
    for (int i = 0; i < graphite.items.size(); ++i)
        EXPECT_EQ(bar->barLayout().items[i].frame, graphite.items[i].frame);
}

TEST_F(BarPixelTest, OrbitIndicatorHasADarkRim) {
    env.configure([](DockDisplayPreferences& c) {
        c.theme = DockTheme::orbit;
        c.widgets = {};
        c.appPaths = {"/a/run.desktop"};
    });
    env.workspace.setRunning({"/a/run.desktop"});
    env.model->refreshSystemMetrics();
    makeBar();
    const double e = DockBarMetrics(bar->config()).effectiveIconSize();
    const QRectF ind = BarLayout::indicatorFrame(bar->barLayout().items[0].frame, e);
    const QColor rim = pixel(render(), QPointF(ind.center().x(), ind.top() - 0.5));
    EXPECT_GT(rim.alpha(), 150);
    EXPECT_LT(rim.red(), 40);
}

// Where windows cannot be translucent the bar is cut to its outline: everything it clearly
// draws must lie inside (else it is cut off), and nothing inside may be clear (else it shows
// black). Icons with clear corners, at rest, magnified and running, on a plate and floating.
TEST_F(BarPixelTest, OutlineHoldsExactlyWhatTheBarDraws) {
    QPixmap round(256, 256);
    round.fill(Qt::transparent);
    {
        QPainter p(&round);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::red);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, 256, 256));
    }
    env.workspace.icons.insert("/a/one.desktop", QIcon(round));
    env.workspace.icons.insert("/a/two.desktop", QIcon(round));
    env.workspace.setRunning({"/a/two.desktop"});
    env.model->refreshSystemMetrics();
    env.configure([](DockDisplayPreferences& c) {
        c.widgets = {};
        c.appPaths = {"/a/one.desktop", "/a/two.desktop"};
    });
    makeBar();
    int changes = 0;
    QObject::connect(bar.get(), &DockBarView::outlineChanged, [&] { ++changes; });

    struct Case {
        const char* name;
        DockTheme theme;
        bool magnified;
    };
    const Case cases[] = {{"graphite", DockTheme::graphite, false},
                          {"graphite magnified", DockTheme::graphite, true},
                          {"orbit", DockTheme::orbit, false},
                          {"orbit magnified", DockTheme::orbit, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.configure([&](DockDisplayPreferences& d) { d.theme = c.theme; });
        bar->setPointer(c.magnified ? std::optional(stripPoint(28)) : std::nullopt);
        clock->run();
        const QImage image = render();
        const QRegion outline = bar->visibleOutline();
        int cut = 0;
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                const bool inside = outline.contains(QPoint(x, y));
                cut += !inside && alpha >= 128;
                black += inside && alpha == 0;
            }
        }
        EXPECT_EQ(cut, 0);
        EXPECT_EQ(black, 0);
        // On a floating bar the round icon's clear corners stay outside (under the pointer the
        // emphasis plate fills them).
        const QRectF icon = BarLayout::iconFrame(
            bar->barLayout().items[0].frame.translated(bar->contentShift()), 48);
        if (!c.magnified) {
            EXPECT_EQ(outline.contains(icon.topLeft().toPoint() + QPoint(1, 1)),
                      c.theme != DockTheme::orbit);
        }
    }
    // Icons growing on a floating bar move its outline; the view says so.
    EXPECT_GT(changes, 0);
}

// With headroom the plate is painted where it was and the room beyond it stays clear until an
// icon magnifies into it; the largest icon and its glow fit the room the bar asks for.
TEST_F(MagnificationTest, AMagnifiedIconRisesIntoTheHeadroomAndNoFurther) {
    QPixmap art(64, 64);
    art.fill(Qt::red);
    for (int i = 1; i <= 5; ++i)
        env.workspace.icons.insert(QStringLiteral("/a/%1.desktop").arg(i), QIcon(art));
    const QSize plain = bar->size();
    QImage before(plain, QImage::Format_ARGB32_Premultiplied);
    before.fill(Qt::transparent);
    bar->render(&before, QPoint(), QRegion(), QWidget::DrawChildren);

    const double room = magnifiedHeadroom(DockBarMetrics(bar->config()));
    ASSERT_GT(room, 0);
    bar->setHeadroom(room);
    bar->resize(bar->sizeHint());
    ASSERT_EQ(bar->size(), plain + QSize(0, int(room)));
    EXPECT_EQ(bar->barRect(), QRectF(0, room, plain.width(), plain.height()));
    const auto render = [&] {
        QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // Resting: the bar below the headroom is the bar without it; the headroom is clear.
    const QImage resting = render();
    EXPECT_EQ(resting.copy(0, int(room), plain.width(), plain.height()), before);
    const auto headroomClear = [&](const QImage& image) {
        for (int y = 0; y < int(room); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() != 0)
                    return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(headroomClear(resting));

    // Over the third tile: its icon rises past the plate, into the headroom.
    bar->setPointer(stripPoint(2 * 62 + 28));
    clock->run();
    const QImage magnified = render();
    EXPECT_FALSE(headroomClear(magnified));
    const QRectF tile = bar->applicationTile(2)->geometry();
    EXPECT_EQ(pixel(magnified, QPointF(tile.center().x(), room - 2)).rgb(), QColor(Qt::red).rgb());
    // The bar's own part of the window is where the pointer finds the tiles.
    EXPECT_GE(tile.top(), room);
}

TEST(NameLabelTest, TheNameGoesBesideTheBarAcrossFromItsItem) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(120, 24);
    const struct {
        DockPosition position;
        QRect anchor;
        QRect frame;
    } cases[] = {
        // Above a bottom bar, centred on the tile.
        {DockPosition::bottom, {500, 950, 56, 120}, {468, 920, 120, 24}},
        // Beside a left bar, centred on the tile; beside a right one, to its left.
        {DockPosition::left, {10, 300, 106, 60}, {122, 318, 120, 24}},
        {DockPosition::right, {1804, 300, 106, 60}, {1678, 318, 120, 24}},
        // Kept on the screen along the bar, never over it across.
        {DockPosition::bottom, {0, 950, 40, 120}, {0, 920, 120, 24}},
        {DockPosition::left, {10, 1070, 106, 10}, {122, 1056, 120, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor.x());
        EXPECT_EQ(nameLabelFrame(size, c.anchor, c.position, screen), c.frame);
    }
}

// A name that only follows its tile (the bar magnifying under the pointer) moves its window and
// keeps its picture: no frame is drawn that equals the last. A new name is drawn.
TEST(NameLabelTest, FollowingItsTileDrawsNoNewFrame) {
    QWidget bar;
    QWidget item(&bar);
    NameLabel label(&bar);
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    label.installEventFilter(&paints);
    const auto anchor = [](int x) { return QRect(x, 950, 56, 120); };
    label.showName(&item, QStringLiteral("Files"), anchor(500), DockPosition::bottom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }));
    const int drawn = paints.count;
    const int x = label.x();
    label.showName(&item, QStringLiteral("Files"), anchor(530), DockPosition::bottom);
    QCoreApplication::processEvents();
    EXPECT_EQ(label.x(), x + 30);
    EXPECT_EQ(paints.count, drawn);
    label.showName(&item, QStringLiteral("Terminal"), anchor(530), DockPosition::bottom);
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > drawn; }));
}

// WCAG's contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the desktop asks for high contrast, whatever theme and opacity the display has: an
// opaque black plate, and widget texts that stand out at least 4.5:1 on their tiles. Turned off
// again, the theme comes back.
TEST_F(BarViewTest, HighContrastGivesAnOpaquePlateAndReadableTexts) {
    env.configure([](DockDisplayPreferences& c) {
        c.theme = DockTheme::porcelain;
        c.backgroundOpacity = 0.5;
        c.widgets = {DockWidget::calendar};
    });
    env.workspace.highContrastValue = true;
    makeBar();
    WidgetTileView* tile = bar->widgetTiles().value(0);
    ASSERT_NE(tile, nullptr);
    const QRect frame = tile->geometry();
    // Above the tile, inside the plate; and the tile's own fill beside its content.
    const QPointF plate(frame.center().x(), (bar->barRect().top() + frame.top()) / 2);
    const QPointF fill(frame.left() + 4, frame.center().y());
    QImage image = bar->grab().toImage();
    EXPECT_EQ(pixel(image, plate), QColor(Qt::black));
    const QColor tileFill = pixel(image, fill);
    for (const QColor& text : {QColor(Qt::white), kTileSecondaryText})
        EXPECT_GE(contrast(text, tileFill), 4.5) << text.name().toStdString();

    env.workspace.highContrastValue = false;
    Q_EMIT env.workspace.highContrastChanged();
    image = bar->grab().toImage();
    EXPECT_NE(pixel(image, plate), QColor(Qt::black));
    EXPECT_LT(pixel(image, plate).alpha(), 255);
}

} // namespace
} // namespace ovelin
