#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

namespace ovelin {

class DockBarView;
class DockPanel;
class DockPanelController;
class Screens;
class WindowHints;

// Takes the keyboard to a bar and back (the focus shortcut, `ovelin --focus-dock`): the bar of
// the display under the pointer, else the primary display's, takes the focus and stays shown
// while it is walked; Escape hands the focus back to the window that had it. Main thread only;
// owned by the composition root.
class DockKeyboard : public QObject {
    Q_OBJECT
public:
    // activateWindow gives another client's window the focus, as a task list does.
    DockKeyboard(Screens& screens, DockPanelController& panels, WindowHints& hints,
                 std::function<QPointF()> pointer, std::function<void(quint32)> activateWindow,
                 QObject* parent = nullptr);

    // False when there is no bar to take the keyboard.
    bool focusDock();
    // The bar being walked; none outside a walk.
    DockBarView* walkedBar() const;
    // The window the focus goes back to (0: none).
    quint32 previousWindow() const { return previous_; }

private:
    void walkEnded(bool giveBack);

    Screens& screens_;
    DockPanelController& panels_;
    WindowHints& hints_;
    std::function<QPointF()> pointer_;
    std::function<void(quint32)> activateWindow_;
    QPointer<DockPanel> panel_;
    quint32 previous_ = 0;
};

} // namespace ovelin
