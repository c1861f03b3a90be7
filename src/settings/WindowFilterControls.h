#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace ovelin {

class DockAppModel;

// The selected display's window filters: "Show only windows of this workspace" and "Show only
// windows on this display". Where windows say nothing of their workspace (Wayland), the first
// is disabled and a line says why. Changes go to the model at once. Used by the Dock pane and
// the setup wizard; main thread only.
class WindowFilterControls : public QWidget {
    Q_OBJECT
public:
    // Object names: "onlyThisWorkspace", "onlyThisDisplay" and "noWorkspaces", with a prefix
    // "wizardOnlyThisWorkspace" and so on.
    WindowFilterControls(DockAppModel& model, const QString& prefix, QWidget* parent = nullptr);
    // Shows what the selected display's settings say.
    void sync();

private:
    DockAppModel& model_;
    QCheckBox* workspace_;
    QCheckBox* display_;
};

} // namespace ovelin
