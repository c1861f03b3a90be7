#include "bar/BarAccessibility.h"

#include "bar/ApplicationTile.h"
#include "bar/DockBarView.h"
#include "bar/WidgetTileView.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ovelin {

namespace {

// The bar: a tool bar named after its display, listing its items as they are laid out (the
// widget tree holds them in creation order, with hidden helpers among them).
class BarAccessible : public QAccessibleWidget {
public:
    explicit BarAccessible(DockBarView* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = items();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(items().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> items() const { return static_cast<DockBarView*>(widget())->spokenItems(); }
};

// A tile's description is only what the tile sets: its tooltip would repeat the name.
class TileAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// An application tile: a button named by its application and state, its badge as the
// description.
class ApplicationTileAccessible : public TileAccessible {
public:
    explicit ApplicationTileAccessible(DockApplicationTile* tile)
        : TileAccessible(tile, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = tile()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction(), showMenuAction()} + TileAccessible::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            tile()->click();
        else if (action == showMenuAction())
            tile()->openMenuAtTile();
        else
            TileAccessible::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == showMenuAction())
            return {QStringLiteral("Shift+F10")};
        return TileAccessible::keyBindingsForAction(action);
    }

private:
    DockApplicationTile* tile() const { return static_cast<DockApplicationTile*>(widget()); }
};

// A widget tile: a button when the whole tile opens something, a group around its own buttons,
// else a text; its name is what it shows, its description the fuller text of its tooltip.
class WidgetTileAccessible : public TileAccessible {
public:
    explicit WidgetTileAccessible(WidgetTileView* tile)
        : TileAccessible(tile, tile->accessibleRole()) {}

    QStringList actionNames() const override {
        QStringList names = TileAccessible::actionNames();
        if (tile()->isButton())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && tile()->isButton())
            tile()->press();
        else
            TileAccessible::doAction(action);
    }

private:
    WidgetTileView* tile() const { return static_cast<WidgetTileView*>(widget()); }
};

QAccessibleInterface* barAccessibleFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<DockBarView*>(object))
        return new BarAccessible(bar);
    if (auto* tile = qobject_cast<DockApplicationTile*>(object))
        return new ApplicationTileAccessible(tile);
    if (auto* tile = qobject_cast<WidgetTileView*>(object))
        return new WidgetTileAccessible(tile);
    return nullptr;
}

} // namespace

void installBarAccessibility() {
    // Qt keeps the list of factories for the whole application: install this one once.
    static const bool installed = [] {
        QAccessible::installFactory(barAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ovelin
