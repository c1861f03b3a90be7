/*
 * Draws a dock bar with two pinned applications into an image and probes single pixels to see
 * where launcher badges, progress bars and urgent glows appear. Updates go into the shared badge
 * store under a sender and an application URI, and the bar, which was given that store in SetUp,
 * shows them on the tile with the matching desktop file name. The tests compare probes with fixed
 * colour limits or with an image taken before any update, so that image has to be rendered first.
 * A last test watches paint events to check how much of the bar is redrawn.
 */
#include "BarTestSupport.h"

#include "services/LauncherBadges.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <cmath>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// Collects the areas one widget repaints.
struct PaintAreas : QObject {
    // Grows with each paint event until a test resets it, so it must be cleared between two steps
    // that are judged separately.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        // Returning false below lets the widget still handle the event, so watching does not stop
        // it from painting.
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

class TileBadgeTest : public testing::Test {
protected:
    BarModel env;
    LauncherBadges badges;
    // Declared last, so it is destroyed first, while the model and the badge store it was given
    // still exist.
    std::unique_ptr<DockBarView> bar;

    void SetUp() override {
        // A plain green icon makes any other colour at a probed point inside it come from
        // something drawn on top.
        QPixmap green(256, 256);
        green.fill(QColor(0, 200, 0));
        env.workspace.icons.insert("/apps/mail.desktop", QIcon(green));
        env.workspace.icons.insert("/apps/chat.desktop", QIcon(green));
        env.configure([](DockDisplayPreferences& c) {
            // With no widgets, the bar holds just the chat tile at index 0 and the mail tile at
            // index 1.
            c.widgets = {};
            c.appPaths = {"/apps/chat.desktop", "/apps/mail.desktop"};
        });
        bar = std::make_unique<DockBarView>(*env.model, QStringLiteral("DP-1"),
                                            std::make_unique<ManualFrameClock>());
        bar->resize(bar->sizeHint());
        bar->setBadges(&badges);
    }
    QImage render() {
        QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Passing DrawChildren alone leaves out the window background, so uncovered places keep
        // the transparent fill.
        bar->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }
    // Layout frames do not include the content shift. It is added here so that the result matches
    // the pixels of render() and the areas in paint events.
    QRectF icon(int i) const {
        const double e = DockBarMetrics(bar->config()).effectiveIconSize();
        return BarLayout::iconFrame(bar->barLayout().items[i].frame, e)
            .translated(bar->contentShift());
    }
    static QColor pixel(const QImage& image, QPointF p) {
        // Rounding down picks the pixel that contains the point; a bare cast would round negative
        // coordinates towards zero instead.
        return image.pixelColor(static_cast<int>(std::floor(p.x())),
                                static_cast<int>(std::floor(p.y())));
    }
};

TEST_F(TileBadgeTest, CountAndProgressAreDrawnOnTheirTileOnly) {
    const QRectF mail = icon(1);
    const double side = mail.width();
    // The badge's rounded end at the top-right corner, clear of its digits; the progress bar's
    // filled start and its empty end near the icon's bottom.
    const QPointF corner(mail.right() + 2, mail.top() + side * 0.09);
    // The vertical middle of the progress bar. For a 48 pixel icon the margin is 3.84 and the
    // height 4.32, so this is 3.84 + 2.16 = 6 above the bottom; under about 33 pixels the minimum
    // height of 3 applies.
    const double barY = mail.bottom() - side * 0.08 - std::max(3.0, side * 0.09) / 2;
    const QPointF done(mail.left() + side * 0.2, barY);
    const QPointF toDo(mail.left() + side * 0.8, barY);
    const QImage calm = render();
    // Proves that the probe lands on the bare icon, without which the later colour checks would
    // say little.
    ASSERT_EQ(pixel(calm, done).rgb(), qRgb(0, 200, 0));

    badges.apply(":1.1", "application://mail.desktop",
                 {{"count", qint64(3)},
                  {"count-visible", true},
                  {"progress", 0.5},
                  {"progress-visible", true}});
    const QImage shown = render();
    const QColor badge = pixel(shown, corner);
    EXPECT_GT(badge.red(), 180);
    EXPECT_LT(badge.green(), 90);
    EXPECT_GT(pixel(shown, done).blue(), 200);
    EXPECT_LT(pixel(shown, toDo).green(), 120); // the dark track over the icon
    EXPECT_LT(pixel(shown, toDo).blue(), 120);
    // The chat tile is untouched.
    const QRectF chat = icon(0);
    for (const QPointF p : {QPointF(chat.right() + 2, chat.top() + side * 0.09),
                            QPointF(chat.left() + side * 0.2, barY)})
        EXPECT_EQ(pixel(shown, p), pixel(calm, p));

    // An urgent entry glows as an urgent window does: beside the icon, where only a glow reaches.
    const QPointF beside(mail.left() - 3, mail.center().y());
    // The probe left of the icon is compared with the calm image, since what lies there before the
    // glow is not a fixed colour.
    badges.apply(":1.1", "application://mail.desktop", {{"urgent", true}});
    EXPECT_GT(pixel(render(), beside).red(), pixel(calm, beside).red() + 60);

    // Forgetting the sender takes back its count, progress and urgency together, down to the last
    // pixel.
    badges.forgetSender(":1.1");
    EXPECT_EQ(render(), calm);
}

// Under a right-to-left language the bar keeps the order the user pinned; each icon's badge
// takes the top-left corner and its progress fills from the right.
TEST_F(TileBadgeTest, RightToLeftKeepsTheOrderAndMirrorsTheBadge) {
    bar->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(bar->applicationPaths(), (QStringList{"/apps/chat.desktop", "/apps/mail.desktop"}));
    EXPECT_LT(bar->applicationTile(0)->geometry().left(),
              bar->applicationTile(1)->geometry().left());
    const QRectF mail = icon(1);
    const double side = mail.width();
    const double barY = mail.bottom() - side * 0.08 - std::max(3.0, side * 0.09) / 2;
    // A quarter filled from the right covers 75% to 100% of the width, so the probe at 80% is done
    // and the one at 20% is not. Filled from the left, the two results would swap.
    badges.apply(":1.1", "application://mail.desktop",
                 {{"count", qint64(3)},
                  {"count-visible", true},
                  {"progress", 0.25},
                  {"progress-visible", true}});
    const QImage shown = render();
    const QColor left = pixel(shown, QPointF(mail.left() - 2, mail.top() + side * 0.09));
    EXPECT_GT(left.red(), 180);
    EXPECT_LT(left.green(), 90);
    const QColor right = pixel(shown, QPointF(mail.right() + 2, mail.top() + side * 0.09));
    EXPECT_LT(right.red(), 180);
    EXPECT_GT(pixel(shown, QPointF(mail.left() + side * 0.8, barY)).blue(), 200); // done
    EXPECT_LT(pixel(shown, QPointF(mail.left() + side * 0.2, barY)).blue(), 120); // to do
}

TEST_F(TileBadgeTest, ABadgeChangeRepaintsOnlyItsTile) {
    // The first full paint has to be over before the filter is installed, or it would count as a
    // repaint of both tiles.
    bar->show();
    QCoreApplication::processEvents();
    PaintAreas areas;
    bar->installEventFilter(&areas);
    badges.apply(":1.1", "application://mail.desktop",
                 {{"count", qint64(1)}, {"count-visible", true}});
    QCoreApplication::processEvents();
    EXPECT_TRUE(areas.painted.intersects(icon(1).toAlignedRect()));
    EXPECT_FALSE(areas.painted.intersects(icon(0).toAlignedRect()));

    areas.painted = {};
    // No tile belongs to this application, so the bar must not repaint at all.
    badges.apply(":1.1", "application://other.desktop",
                 {{"count", qint64(1)}, {"count-visible", true}});
    QCoreApplication::processEvents();
    EXPECT_TRUE(areas.painted.isEmpty());
}

} // namespace
} // namespace ovelin
