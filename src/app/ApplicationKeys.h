#pragma once

#include <QObject>
#include <QPointF>
#include <functional>

namespace ovelin {

class DockPanel;
class DockPanelController;
class NumberShortcuts;
class Screens;

// The bar the keyboard means: the one of the display under the pointer, else the primary
// display's; none without bars.
DockPanel* keyboardPanel(const Screens& screens, const DockPanelController& panels,
                         QPointF pointer);

// Super+N opens the Nth application of a bar, as a click on its tile does (activate, or
// launch when not running): the bar of the display under the pointer, else the primary
// display's bar. Main thread only.
class ApplicationKeys : public QObject {
    Q_OBJECT
public:
    ApplicationKeys(NumberShortcuts& keys, Screens& screens, DockPanelController& panels,
                    std::function<QPointF()> pointer, QObject* parent = nullptr);

    // Opens application n (1-based) of the chosen bar; false when there is no such tile.
    bool open(int n);

private:
    Screens& screens_;
    DockPanelController& panels_;
    std::function<QPointF()> pointer_;
};

} // namespace ovelin
