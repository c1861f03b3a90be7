#pragma once

#include "bar/Animation.h"
#include "model/Symbol.h"
#include "platform/api/Workspace.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>
#include <optional>

namespace ovelin {

class DockAppModel;

// A plain button with the shared hover plate (tinted fill and border, eased in and out).
// Its hit area is the rounded rectangle of the plate. Child of a bar; main thread only.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    HoverButton(Animator& animator, QWidget* parent);
    double hoverValue() const { return fade_.value(); }
    // Lit as under the pointer while something dropped here would be taken (a drag sends no
    // crossing events).
    void setLit(bool lit);
    void setHoverTint(const QColor& tint) { hoverTint_ = tint; }
    void setCornerRadius(double radius) { radius_ = radius; }

protected:
    // The rectangle the plate and hit area cover (the whole button unless overridden).
    virtual QRectF plateRect() const { return QRectF(rect()); }
    void paintHover(QPainter& painter) const;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Animator& animator_;
    HoverFade fade_;
    QColor hoverTint_ = Qt::white;
    double radius_ = 4;
};

// Small white symbol button of a widget tile (13 or 17 by 17); the title is its accessible
// name and tooltip.
class SymbolButton : public HoverButton {
    Q_OBJECT
public:
    SymbolButton(Animator& animator, QWidget* parent);
    // Changes what the button shows and does; repaints only on a change.
    void set(const QString& title, Symbol symbol, const QColor& accent,
             std::function<void()> action);
    std::optional<Symbol> symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Symbol> symbol_; // none until the first set()
    QPixmap pixmap_;
    std::function<void()> action_;
};

// Home, Downloads or Trash: a 33-pixel symbol button on a tinted (or, floating, dark) square.
class ShortcutButton : public HoverButton {
    Q_OBJECT
public:
    ShortcutButton(DockAppModel& model, Animator& animator, SystemLocation location, Symbol symbol,
                   QWidget* parent);
    void setLook(const QColor& tint, bool floating);
    QString title() const { return title_; }
    SystemLocation location() const { return location_; }
    // The square the button draws, in its own coordinates.
    QRectF plateRect() const override;

protected:
    // "Open", and for the Trash "Empty Trash" after a confirmation.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DockAppModel& model_;     // opens the location and fills the menu
    SystemLocation location_; // what a click opens; its title is the tooltip
    QString title_;
    Symbol symbol_;
    QColor tint_ = Qt::white;
    bool floating_ = false;
    QPixmap pixmap_;
    qreal pixmapDpr_ = 0;
};

} // namespace ovelin
