#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ovelin {

// The ring around the item the keyboard is on, in the bar's tint. Lies above the bar's children
// and takes no input. Child of the bar; main thread only.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* bar);
    void setColor(const QColor& color);
    // Around item (a child of the bar, or of one of its tiles).
    void follow(QWidget* item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
};

// Walking a bar with the keyboard while its window has the focus: arrows (either pair, so side
// bars walk with Up/Down), Home/End and Tab move between items, Enter or Space activates,
// Shift+F10 or the Menu key opens the item's menu, Escape ends the walk and asks for the focus
// to go back. The window losing the focus ends it too. Owned by its bar; main thread only.
class BarKeyboard : public QObject {
    Q_OBJECT
public:
    // items: what the walk visits, in order; asked again at every key, as tiles come and go.
    BarKeyboard(QWidget* bar, std::function<QList<QWidget*>()> items);

    // Puts the focus on the first item (or the one the last walk ended on, when still there).
    void begin();
    // Ends the walk; giveBack asks for the focus to go to the window that had it.
    void end(bool giveBack);
    bool isActive() const { return active_; }
    QWidget* current() const { return current_; }
    FocusRing* ring() const { return ring_; }

Q_SIGNALS:
    void currentChanged(QWidget* item);
    void ended(bool giveBack);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusItem(QWidget* item);
    bool handleKey(QKeyEvent* event);
    void watchItems(const QList<QWidget*>& items);

    QWidget* bar_;
    std::function<QList<QWidget*>()> items_;
    FocusRing* ring_;
    QPointer<QWidget> current_;
    bool active_ = false;
};

} // namespace ovelin
