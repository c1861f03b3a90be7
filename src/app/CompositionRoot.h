#pragma once

#include <QObject>
#include <QWidget>
#include <memory>

namespace ovelin {

class DockAppModel;
class DockBarView;
class DockKeyboard;
class DockRuntime;
class ShellCommands;
class StatusMenu;

// The one place that builds and wires Ovelin's objects: the platform services, the model, the
// runtime with its panel controller, the settings window, the toast and the tray menu. Each is
// created once and lives as long as this object. Main thread only.
class CompositionRoot : public QObject {
    Q_OBJECT
public:
    CompositionRoot();
    ~CompositionRoot() override;

    // The launch order: tray menu, runtime triggers, then the bars when setup is complete,
    // else the settings window (its wizard completes setup and refreshes the panels).
    void launch();
    // Hides every bar at once; nothing is saved and the desktop's dock is left as it is.
    // Runs when the application is about to quit.
    void terminate();

    DockAppModel& model();
    DockRuntime& runtime();
    StatusMenu& statusMenu();
    // The tray menu's commands as the command line and later starts give them.
    ShellCommands& commands();
    // Takes the keyboard to a bar and back.
    DockKeyboard& keyboard();
    // The settings window; null until it was first shown.
    QWidget* settingsWindow() const;
    // The help a tile opened; null while none is open.
    QWidget* helpWindow() const;

    // The bar whose resting frame is nearest the pointer; none without bars.
    DockBarView* barNearPointer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> d;
};

} // namespace ovelin
