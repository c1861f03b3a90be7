#pragma once

#include "bar/WidgetTileView.h"
#include "model/Music.h"

#include <QTimer>

namespace ovelin {

// A music player's tile: artwork, title and artist, previous/play-pause/next, and a progress bar
// that moves once a second while a track plays.
class MusicTile : public ModelTileView {
    Q_OBJECT
public:
    MusicTile(DockAppModel& model, Animator& animator, MusicPlayer player, QWidget* parent);

private:
    // Where everything goes, for painting and for the buttons alike.
    struct Layout {
        QRectF artwork;
        QRectF readout;
        QRectF buttons[3];
        QRectF progress;
    };
    Layout layout(const QRectF& content) const;
    MusicPlayback playback() const;
    void refresh();
    void paintContent(QPainter& painter, const QRectF& content) override;
    void placeChildren(const QRectF& content) override;

    MusicPlayer player_;
    QWidget* progress_ = nullptr; // accessible stand-in for the progress bar
    QTimer progressTimer_;        // only while a track plays
    QByteArray artworkKey_;
    QPixmap artwork_;
};

} // namespace ovelin
