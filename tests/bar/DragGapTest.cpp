#include "BarTestSupport.h"
#include "bar/Buttons.h"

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
    ManualFrameClock* clock = nullptr; // the bar's

    void SetUp() override {
        env.configure([](DockDisplayPreferences& c) { c.appPaths = {kA, kB, kC}; });
        auto frames = std::make_unique<ManualFrameClock>();
        clock = frames.get();
        bar = std::make_unique<DockBarView>(*env.model, QStringLiteral("DP-1"), std::move(frames));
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
    // A drag already over the bar moves on to pos; whether a drop there would be taken.
    bool moveTo(const QMimeData& mime, QPoint pos) {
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
    EXPECT_EQ(env.model->actionError(), std::nullopt);
    EXPECT_EQ(bar->config().appPaths, (QStringList{kA, "/apps/new.desktop", kB, kC}));
}

// Files from another application go to the item that takes them: a tile whose entry's types
// take them lights and opens them, one whose types do not stays dim and refuses the drop; the
// Trash moves them to the trash and the folders copy them.
TEST_F(DragGapTest, DroppedFilesGoToTheItemThatTakesThem) {
    env.workspace.acceptingEntries = {kB};
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/docs/a.txt"), QUrl::fromLocalFile("/docs/b.txt")});
    const QList<QUrl> urls = files.urls();
    const QPoint a = tile(0).center(), b = tile(1).center();

    EXPECT_TRUE(dragOver(files, b));
    clock->run();
    EXPECT_NEAR(bar->tileEmphasis(1), 1, 1e-3);
    EXPECT_EQ(bar->dropGap(), std::nullopt); // files are not pinned
    EXPECT_FALSE(moveTo(files, a));
    clock->run();
    EXPECT_NEAR(bar->tileEmphasis(0), 0, 1e-3);
    EXPECT_NEAR(bar->tileEmphasis(1), 0, 1e-3);
    EXPECT_FALSE(moveTo(files, QPoint(tile(0).left() - 2, a.y()))); // the plate takes nothing
    EXPECT_FALSE(drop(files, a));
    EXPECT_TRUE(env.workspace.openedFiles.isEmpty());

    EXPECT_TRUE(dragOver(files, b));
    EXPECT_TRUE(drop(files, b));
    clock->run();
    EXPECT_NEAR(bar->tileEmphasis(1), 0, 1e-3); // dims again once dropped
    ASSERT_EQ(env.workspace.openedFiles.size(), 1);
    EXPECT_EQ(env.workspace.openedFiles[0], std::make_pair(kB, urls));
    EXPECT_EQ(bar->config().appPaths, (QStringList{kA, kB, kC}));

    const std::pair<int, SystemLocation> shortcuts[] = {
        {0, SystemLocation::home}, {1, SystemLocation::downloads}, {2, SystemLocation::trash}};
    for (const auto& [i, location] : shortcuts) {
        SCOPED_TRACE(i);
        env.workspace.transfers.clear();
        ShortcutButton* shortcut = bar->shortcuts()[i];
        const QPoint at = shortcut->geometry().center();
        EXPECT_TRUE(dragOver(files, at));
        clock->run();
        EXPECT_NEAR(shortcut->hoverValue(), 1, 1e-3); // lit as under the pointer
        EXPECT_TRUE(drop(files, at));
        clock->run();
        EXPECT_NEAR(shortcut->hoverValue(), 0, 1e-3);
        EXPECT_EQ(env.workspace.transfers,
                  (QList<std::pair<SystemLocation, QList<QUrl>>>{{location, urls}}));
    }
    EXPECT_EQ(env.workspace.openedFiles.size(), 1);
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
