#pragma once

#include "panels/DockPanelController.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

namespace ovelin {

class DockAppModel;

// Owns the panel controller and the two things that make it refresh: a changed set of running
// applications and changed screens. Each refresh runs as its own main-thread task, after the
// code that changed the set or the screens has returned. Created once by the composition root.
class DockRuntime : public QObject {
    Q_OBJECT
public:
    DockRuntime(DockAppModel& model, Screens& screens, PointerMonitor& pointer, WindowHints& hints,
                PanelContentFactory makeContent, QObject* parent = nullptr);

    DockPanelController& controller() { return controller_; }

    // Installs the two refresh triggers. Called once, at launch.
    void start();
    // The controller's refresh with the shared model.
    void refresh();
    // One refresh at the end of this event-loop turn, however many are asked for before it.
    void scheduleRefresh();

Q_SIGNALS:
    // After every refresh, whatever started it.
    void refreshed();

private:
    void runningApplicationsChanged();
    void windowPlacesChanged();

    DockAppModel& model_;
    Screens& screens_;
    DockPanelController controller_;
    bool started_ = false;
    bool refreshScheduled_ = false;
    QSet<QString> lastRunning_;
    // The tiles of bars that count only some windows, by display, as last laid out.
    QHash<QString, QStringList> lastShown_;
};

} // namespace ovelin
