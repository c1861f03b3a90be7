/*
 * Shows one player's current track in a bar tile and sends the previous, play/pause and next
 * commands to the model. A playback change leads to refresh(), which updates the texts, buttons,
 * timer and decoded artwork and then asks for a repaint. layout() is the one source of positions:
 * placeChildren() puts the buttons where it says, and paintContent() draws the artwork, readout
 * and bar from the same rectangles. Between changes the timer only repaints, and the painter works
 * out the elapsed time from the model's clock.
 */
#include "bar/MusicTile.h"

#include "bar/Buttons.h"
#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "services/DockAppModel.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ovelin {

MusicTile::MusicTile(DockAppModel& model, Animator& animator, MusicPlayer player, QWidget* parent)
    : ModelTileView(model, animator,
                    player == MusicPlayer::spotify ? DockWidget::music : DockWidget::appleMusic,
                    parent),
      player_(player) {
    refreshOn(&DockAppModel::musicPlaybackChanged, [this] { refresh(); });
    for (int i = 0; i < 3; ++i)
        addAction();
    progress_ = new QWidget(this);
    // This empty child lies over the painted bar, so it must let the pointer through to the tile.
    progress_->setAttribute(Qt::WA_TransparentForMouseEvents);
    progress_->setAccessibleName(tr("Track progress"));
    // Each tick only asks for a repaint; paintContent() turns the clock into a new bar length
    // without fetching playback again.
    progressTimer_.setInterval(1000);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { update(); });
    // The buttons and progress_ must exist by now: refresh() indexes actions() 0 to 2 and
    // dereferences progress_.
    refresh();
}

// Falls back to a status entry while the model holds nothing for this player, so callers need no
// case for a missing one.
MusicPlayback MusicTile::playback() const {
    if (model_.musicPlayback().contains(player_))
        return model_.musicPlayback().value(player_);
    //: A music tile's status, at most about 14 characters
    return MusicPlayback::status(tr("Not playing"));
}

void MusicTile::refresh() {
    const MusicPlayback pb = playback();
    QStringList parts{displayName(player_), pb.title};
    if (pb.artist)
        parts << *pb.artist;
    const QString tip = parts.join(QStringLiteral(" \u00B7 "));
    setToolTip(tip);
    setSpoken(tiletext::spoken::music(displayName(player_), pb.title, pb.artist, pb.isPlaying),
              tiletext::spoken::plain(tip));
    auto send = [this](MusicCommand command) {
        return [this, command] { model_.controlMusic(player_, command); };
    };
    const QList<SymbolButton*> buttons = actions();
    buttons[0]->set(tr("Previous track"), Symbol::previous, accent(), send(MusicCommand::previous));
    //: A button's tooltip on a music tile
    buttons[1]->set(pb.isPlaying ? tr("Pause") : tr("Play"),
                    pb.isPlaying ? Symbol::pause : Symbol::play, accent(),
                    send(MusicCommand::playPause));
    buttons[2]->set(tr("Next track"), Symbol::next, accent(), send(MusicCommand::next));
    // The bar moves between refreshes only while a track plays.
    if (pb.isPlaying && pb.progress)
        progressTimer_.start();
    else
        progressTimer_.stop();
    // Without progress the bar is invisible and hidden from accessibility.
    progress_->setVisible(pb.progress.has_value());
    // Decoding runs only when the artwork bytes differ from the last ones, since refresh() also
    // runs for changes such as a pause. Bytes that fail to decode leave artwork_ null, and the
    // music symbol is painted until other bytes come.
    const QByteArray key = pb.artworkData.value_or(QByteArray());
    if (key != artworkKey_) {
        artworkKey_ = key;
        artwork_ = QPixmap();
        if (!key.isEmpty())
            artwork_.loadFromData(key);
    }
    update();
}

MusicTile::Layout MusicTile::layout(const QRectF& r) const {
    const double progressHeight = 3;
    const double buttonHeight = 17;
    Layout l;
    if (vertical()) {
        // Column: artwork, readout, the button row, then the progress bar.
        const double art = 25;
        // Whatever the rest leaves, so a title can take two lines; the buttons stay put
        // whatever the title.
        const double readoutHeight =
            std::max(24.0, r.height() - art - buttonHeight - progressHeight - 3 * 3);
        const double buttonWidth = 13;
        // With r 100 high the readout gets 100 - 25 - 17 - 3 - 9 = 46; below a height of 78 it
        // stays at 24 and the run is taller than r.
        const auto ys =
            centredRun({art, readoutHeight, buttonHeight, progressHeight}, 3, r.top(), r.height());
        l.artwork = QRectF(r.center().x() - art / 2, ys[0], art, art);
        l.readout = QRectF(r.left(), ys[1], r.width(), readoutHeight);
        // Three buttons 13 wide without gaps, so the row starts 19.5 left of the middle.
        const double rowLeft = r.center().x() - 3 * buttonWidth / 2;
        for (int i = 0; i < 3; ++i)
            l.buttons[i] = QRectF(rowLeft + i * buttonWidth, ys[2], buttonWidth, buttonHeight);
        l.progress = QRectF(r.left(), ys[3], r.width(), progressHeight);
    } else {
        // Row: artwork, readout and the button row, above the full-width progress bar.
        const double art = 36;
        const double buttonWidth = 17;
        const double buttonSpacing = 1;
        // 3 * 17 + 2 * 1 = 53, so in a tile 200 wide the readout keeps 200 - 36 - 14 - 53 = 97.
        const double rowWidth = 3 * buttonWidth + 2 * buttonSpacing;
        const auto ys = centredRun({art, progressHeight}, 2, r.top(), r.height());
        l.artwork = QRectF(r.left(), ys[0], art, art);
        l.readout = QRectF(l.artwork.right() + 7, ys[0], r.width() - art - 7 - 7 - rowWidth, art);
        // Centres the 17-high buttons on the 36-high artwork, 9.5 below its top.
        const double rowTop = ys[0] + art / 2 - buttonHeight / 2;
        // Mirrored, the row moves to the other end but keeps its order, as the track's
        // timeline does: media controls read left to right in every language.
        const double rowLeft = placed(QRectF(r.right() - rowWidth, rowTop, rowWidth, 1)).left();
        for (int i = 0; i < 3; ++i)
            l.buttons[i] = QRectF(rowLeft + i * (buttonWidth + buttonSpacing), rowTop, buttonWidth,
                                  buttonHeight);
        // Mirrored only now, because the readout's left edge is computed from the unmirrored
        // artwork.
        l.artwork = placed(l.artwork);
        l.readout = placed(l.readout);
        l.progress = QRectF(r.left(), ys[1], r.width(), progressHeight);
    }
    return l;
}

void MusicTile::placeChildren(const QRectF& content) {
    const Layout l = layout(content);
    progress_->setGeometry(l.progress.toAlignedRect());
    for (int i = 0; i < 3; ++i)
        actions()[i]->setGeometry(l.buttons[i].toRect());
}

void MusicTile::paintContent(QPainter& p, const QRectF& content) {
    const MusicPlayback pb = playback();
    const Layout l = layout(content);
    QPainterPath clip;
    clip.addRoundedRect(l.artwork, 7, 7);
    if (!artwork_.isNull()) {
        p.save();
        p.setClipPath(clip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled to cover the square, with the excess clipped: a 300 by 200 picture in a 36 square
        // becomes 54 by 36 and loses 9 on each side.
        const QSizeF fill =
            QSizeF(artwork_.size()).scaled(l.artwork.size(), Qt::KeepAspectRatioByExpanding);
        p.drawPixmap(QRectF(l.artwork.center().x() - fill.width() / 2,
                            l.artwork.center().y() - fill.height() / 2, fill.width(),
                            fill.height()),
                     artwork_, QRectF(artwork_.rect()));
        p.restore();
    } else {
        p.fillPath(clip, withOpacity(accent(), 0.14));
        const int px = vertical() ? 13 : 17;
        p.drawPixmap(QPointF(l.artwork.center().x() - px / 2.0, l.artwork.center().y() - px / 2.0),
                     symbol(Symbol::music, accent(), px));
    }
    // The player's name takes the artist's place when there is none.
    paintReadout(p, l.readout, pb.title, pb.artist.value_or(displayName(player_)), false);

    if (pb.progress) {
        // The sample ages while the track plays, so the time since it is added; the max() keeps a
        // clock reading from before the sample from moving the bar back.
        double extra = 0;
        if (pb.isPlaying)
            extra = std::max(0.0, (model_.clock().now() - pb.progress->sampledAt).count());
        // Elapsed 30 plus 15 since the sample, over a duration of 180, fills 45 / 180 = 0.25 of
        // the bar. A quotient past 1, as when the track has run out before the next sample, is
        // capped.
        const double q = (pb.progress->elapsed + extra) / pb.progress->duration;
        // A non-number quotient gives a full bar.
        const double fraction = std::isnan(q) ? 1.0 : std::min(q, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(accent(), 0.2));
        p.drawRoundedRect(l.progress, 1.5, 1.5);
        if (fraction > 0) {
            p.setBrush(accent());
            p.drawRoundedRect(QRectF(l.progress.left(), l.progress.top(),
                                     l.progress.width() * fraction, l.progress.height()),
                              1.5, 1.5);
        }
    }
}

} // namespace ovelin
