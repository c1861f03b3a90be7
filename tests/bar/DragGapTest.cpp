#include "BarTestSupport.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

const QString kA = QStringLiteral("/apps/a.desktop");
const QString kB = QStringLiteral("/apps/b.desktop");
const QString kC = QStringLiteral("/apps/c.desktop");

class DragGapTest : public testing::Test {
protected:
    BarModel env;
    std::unique_ptr<DockBarView> bar;

    void SetUp() override {
        env.configure([](DockDisplayPreferences& c) { c.appPaths = {kA, kB, kC}; });
        bar = std::make_unique<DockBarView>(*env.model, QStringLiteral("DP-1"),
                                            std::make_unique<ManualFrameClock>());
        bar->resize(bar->sizeHint() + QSize(200, 0)); // room for a gap
        bar->show();
    }
    QRect tile(int i) const { return bar->applicationTile(i)->geometry(); }
    // Sends a drag over pos (entering first, as a real drag does); returns whether the bar
    // accepted it.
    bool dragOver(const QMimeData& mime, QPoint pos) {
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(bar.get(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar.get(), &move);
        return move.isAccepted();
    }
    bool drop(const QMimeData& mime, QPoint pos) {
        QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(bar.get(), &drop);
        QCoreApplication::processEvents(); // pinning runs after the handler
        return drop.isAccepted();
    }
    static QPoint between(const QRect& left, const QRect& right) {
        return QPoint((left.center().x() + right.center().x()) / 2, left.center().y());
    }
};

TEST_F(DragGapTest, AGapOpensWhereAnEntryWouldLandAndTheDropPinsThere) {
    QMimeData entry;
    entry.setUrls({QUrl::fromLocalFile("/apps/new.desktop")});
    const QRect a = tile(0), b = tile(1), c = tile(2);

    ASSERT_TRUE(dragOver(entry, between(a, b)));
    EXPECT_EQ(bar->dropGap(), 1);
    // One empty tile place opens between the first two tiles, none elsewhere.
    const int pitch = b.left() - a.left();
    EXPECT_EQ(tile(1).left() - tile(0).left(), 2 * pitch);
    EXPECT_EQ(tile(2).left() - tile(1).left(), pitch);
    // The gap follows the pointer, past the last tile too.
    dragOver(entry, QPoint(tile(2).right() + 2, c.center().y()));
    EXPECT_EQ(bar->dropGap(), 3);
    // Off the application area (over the widgets): no gap, and leaving closes it.
    dragOver(entry, QPoint(bar->width() - 30, c.center().y()));
    EXPECT_EQ(bar->dropGap(), std::nullopt);
    dragOver(entry, between(a, b));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(bar.get(), &leave);
    EXPECT_EQ(bar->dropGap(), std::nullopt);
    EXPECT_EQ(tile(1), b);

    dragOver(entry, between(a, b));
    EXPECT_TRUE(drop(entry, between(a, b)));
    EXPECT_EQ(bar->config().appPaths, (QStringList{kA, "/apps/new.desktop", kB, kC}));
    EXPECT_EQ(bar->dropGap(), std::nullopt);

    // A document opens no gap, and its drop is refused at the bar: nothing reaches the model.
    QMimeData document;
    document.setUrls({QUrl::fromLocalFile("/docs/readme.txt")});
    dragOver(document, between(a, b));
    EXPECT_EQ(bar->dropGap(), std::nullopt);
    EXPECT_FALSE(drop(document, between(a, b)));
    EXPECT_EQ(env.model->launchItemError(), std::nullopt);
    EXPECT_EQ(bar->config().appPaths, (QStringList{kA, "/apps/new.desktop", kB, kC}));
}

TEST_F(DragGapTest, DraggingATileAlongReordersAndOffEveryBarUnpins) {
    QMimeData dragged;
    dragged.setData(DockBarView::tileMimeType(), kA.toUtf8());
    QMimeData draggedC;
    draggedC.setData(DockBarView::tileMimeType(), kC.toUtf8());
    bar->beginTileDrag(kA);
    EXPECT_TRUE(bar->applicationTile(0)->isHidden()); // its place is given up
    dragOver(dragged, QPoint(tile(2).right() + 2, tile(2).center().y()));
    EXPECT_EQ(bar->dropGap(), 2); // after b and c
    drop(dragged, QPoint(tile(2).right() + 2, tile(2).center().y()));
    bar->endTileDrag(true);
    EXPECT_EQ(bar->config().appPaths, (QStringList{kB, kC, kA}));
    EXPECT_FALSE(bar->applicationTile(2)->isHidden());

    // Let go over the widgets: a pinned tile keeps its place.
    bar->beginTileDrag(kC);
    drop(draggedC, QPoint(bar->width() - 30, tile(0).center().y()));
    bar->endTileDrag(true);
    EXPECT_EQ(bar->config().appPaths, (QStringList{kB, kC, kA}));

    // Let go off every bar: unpinned. A running tile that was not pinned stays.
    env.workspace.setRunning({kB, QStringLiteral("/apps/running.desktop")});
    env.model->refreshSystemMetrics();
    bar->beginTileDrag(kB);
    bar->endTileDrag(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->config().appPaths, (QStringList{kC, kA}));
    bar->beginTileDrag(QStringLiteral("/apps/running.desktop"));
    bar->endTileDrag(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->applicationPaths(),
              (QStringList{kC, kA, kB, QStringLiteral("/apps/running.desktop")}));
}

} // namespace
} // namespace ovelin
