#pragma once

#include "bar/Animation.h"
#include "model/DockPreferences.h"
#include "model/Music.h"
#include "model/Theme.h"

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace ovelin {

class DockAppModel;
class SymbolButton;

// Texts the widget tiles show, kept apart from painting so they can be checked directly.
namespace tiletext {
// Seconds as m:ss, or h:mm:ss from one hour on.
QString timerText(int seconds);
// Whole seconds shown for a remaining time: rounded up, never negative.
int timerSeconds(double remaining);
// "Focus, 24 minutes 59 seconds remaining".
QString timerRingText(const QString& phaseName, int seconds);
// Rounded half away from zero, formatted in the user's locale, with a degree sign.
QString temperatureText(double temperature);
// The status a tile shows for its widget's permission texts ("Access needed", ...).
QString compactStatus(DockWidget widget, const QString& status);
// Opacity of meter segment i of n for a value in percent.
double segmentOpacity(double value, int i, int n);
// Tile name ("Calendar", "Spotify", ...).
QString tileName(DockWidget widget);
// The fixed accent of a widget.
QColor accentColor(DockWidget widget);
} // namespace tiletext

// One widget of a bar: the rounded tile with its fill, border and hover plate, and the widget's
// content. Repaints only when a model value it shows changes. Child of the bar; main thread.
class WidgetTileView : public QWidget {
    Q_OBJECT
public:
    WidgetTileView(DockAppModel& model, Animator& animator, DockWidget widget, QWidget* parent);
    ~WidgetTileView() override;

    // Look and orientation, from the bar's configuration.
    void setLook(bool vertical, const Palette& palette, const QColor& border);
    DockWidget widget() const { return widget_; }
    // The two timer or three music buttons, in order; empty for other tiles.
    QList<SymbolButton*> actions() const { return actions_; }
    // The timer ring's accessible text (empty for other tiles).
    QString ringText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();      // texts, tooltip and buttons from the model; repaints on change
    void placeActions(); // positions the action buttons for the current size
    QRectF contentRect() const;
    bool isWholeTileButton() const;
    void paintTimer(QPainter& p, const QRectF& r);
    void paintWeather(QPainter& p, const QRectF& r);
    void paintActivity(QPainter& p, const QRectF& r);
    void paintMusic(QPainter& p, const QRectF& r);
    void paintAgenda(QPainter& p, const QRectF& r, bool calendar);
    void paintReadout(QPainter& p, const QRectF& r, const QString& value, const QString& detail,
                      bool prominent);
    void paintMeter(QPainter& p, const QRectF& r, const QString& label, double value,
                    const QColor& color);
    QRectF timerLayout(QRectF r, QRectF* ring, QRectF* name, QRectF* controls) const;
    MusicPlayback playback() const;
    const QPixmap& symbol(const QString& name, const QColor& color, int px);

    DockAppModel& model_;
    DockWidget widget_;
    QColor accent_;
    bool vertical_ = false;
    QColor fill_ = Qt::black;
    QColor border_;
    HoverFade fade_;
    QList<SymbolButton*> actions_;
    QWidget* ring_ = nullptr;     // accessible stand-in for the timer ring
    QWidget* progress_ = nullptr; // accessible stand-in for the music progress bar
    QTimer progressTimer_;        // music progress, only while a track plays
    bool pressed_ = false;

    struct CachedSymbol {
        QString name;
        QColor color;
        int px = 0;
        QPixmap pixmap;
    };
    QList<CachedSymbol> symbols_;
    QByteArray artworkKey_;
    QPixmap artwork_;
};

} // namespace ovelin
