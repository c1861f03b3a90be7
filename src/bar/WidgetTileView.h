#pragma once

#include "bar/Animation.h"
#include "bar/BarParts.h"
#include "bar/TilePainting.h"
#include "model/DockPreferences.h"
#include "model/Symbol.h"
#include "model/Theme.h"

#include <QAccessible>
#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <optional>

namespace ovelin {

class DockAppModel;
class SymbolButton;

// One widget of a bar: the rounded tile with its fill, border and hover plate around the content
// a subclass paints. A subclass repaints only when a model value it shows changes. Child of the
// bar; main thread.
class WidgetTileView : public QWidget {
    Q_OBJECT
public:
    ~WidgetTileView() override;

    // Look and orientation, from the bar's configuration.
    void setLook(bool vertical, const Palette& palette, const QColor& border);
    DockWidget widget() const { return widget_; }
    // The two timer or three music buttons, in order; empty for other tiles.
    QList<SymbolButton*> actions() const { return actions_; }
    // The timer ring's accessible text (empty for other tiles).
    virtual QString ringText() const { return {}; }
    // The readout's lines as last painted: a side bar's narrow tile breaks a text over lines and
    // leaves out a detail it has no room for (the tooltip says all of it).
    QStringList readoutLines() const { return readoutLines_; }
    // What the tile is to a screen reader: a button when the whole tile opens something, a
    // group around its own buttons, else a text.
    QAccessible::Role accessibleRole() const;
    bool isButton() const { return activates(); }
    // What a click on the tile does (keyboard and screen readers); nothing for tiles with their
    // own buttons.
    void press();

protected:
    WidgetTileView(Animator& animator, DockWidget widget, QWidget* parent);

    // The tile's content, inside contentRect(); the plate and hover are painted around it.
    virtual void paintContent(QPainter& painter, const QRectF& content) = 0;
    // Positions child widgets (buttons, accessible stand-ins) for the current size and look.
    virtual void placeChildren(const QRectF& content) { Q_UNUSED(content); }
    // A left click released over a tile that is one button; false for tiles with own buttons.
    virtual bool activates() const { return false; }
    virtual void activate() {}

    // Runs refresh whenever sender emits signal.
    template <typename Sender, typename Signal, typename Refresh>
    void refreshOn(const Sender* sender, Signal signal, Refresh refresh) {
        connect(sender, signal, this, refresh);
    }
    SymbolButton* addAction();
    // The tile's accessible name (what it shows) and description (what the name leaves out);
    // a change is announced to screen readers, an equal text is not.
    void setSpoken(const QString& name, const QString& description);
    QRectF contentRect() const;
    bool vertical() const { return vertical_; }
    // Whether the content is laid out mirrored: a horizontal bar's tile under a right-to-left
    // language (a side bar's column is centred already). The bar keeps its order; only each
    // tile's inside mirrors, and texts align to their reading side by themselves (the painter
    // takes the widget's direction).
    bool mirrored() const { return !vertical_ && layoutDirection() == Qt::RightToLeft; }
    // Where r, laid out left to right, goes: reflected across the tile's middle when mirrored.
    QRectF placed(const QRectF& r) const;
    bool event(QEvent* event) override;
    const QColor& accent() const { return accent_; }
    // A tinted symbol, cached across paints.
    const QPixmap& symbol(Symbol name, const QColor& color, int px);
    // A value over a smaller detail line, centred vertically; left-aligned on a horizontal bar.
    void paintReadout(QPainter& painter, const QRectF& rect, const QString& value,
                      const QString& detail, bool prominent) const;
    // The height a side bar's readout takes in this width, no more than maxHeight.
    double readoutHeight(double width, double maxHeight, const QString& value,
                         const QString& detail, bool prominent) const;

    Animator& animator_;

private:
    struct Readout {
        SetText value;
        std::optional<SetText> detail;
        double height() const;
    };
    // A side bar's readout: a value of up to three lines at a readable size, and the detail
    // below it while there is room.
    Readout sideReadout(double width, double maxHeight, const QString& value, const QString& detail,
                        bool prominent) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    DockWidget widget_;
    QColor accent_;
    bool vertical_ = false;
    QColor fill_ = Qt::black;
    QColor border_;
    // The rounded fill and edge, drawn once per size and colours: a repaint for a new value is
    // a blit, never an antialiased path whose spans Qt's raster engine hands to its thread pool.
    QPixmap chrome_;
    HoverFade fade_;
    QList<SymbolButton*> actions_;
    bool pressed_ = false;

    struct CachedSymbol {
        Symbol name;
        QColor color;
        int px = 0;
        QPixmap pixmap;
    };
    QList<CachedSymbol> symbols_;
    mutable QStringList readoutLines_;
};

// A tile that reads several of the model's parts at once.
class ModelTileView : public WidgetTileView {
    Q_OBJECT
protected:
    ModelTileView(DockAppModel& model, Animator& animator, DockWidget widget, QWidget* parent)
        : WidgetTileView(animator, widget, parent), model_(model) {}

    // Runs refresh whenever the model emits signal.
    template <typename Signal, typename Refresh> void refreshOn(Signal signal, Refresh refresh) {
        WidgetTileView::refreshOn(&model_, signal, refresh);
    }

    DockAppModel& model_;
};

// The tile class for widget, as a child of parent (WidgetTiles.cpp registers one per kind).
WidgetTileView* createWidgetTile(DockWidget widget, const BarParts& parts, Animator& animator,
                                 QWidget* parent);
WidgetTileView* createWidgetTile(DockWidget widget, DockAppModel& model, Animator& animator,
                                 QWidget* parent);

} // namespace ovelin
