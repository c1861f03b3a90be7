#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace ovelin {

class DockAppModel;

// How the bars show: Always visible, Auto-hide, or Hide when a window overlaps, and for the
// last whether only the active application's windows count. Changes go to the model at once.
// Used by the Dock pane and the setup wizard; main thread only.
class VisibilityControls : public QWidget {
    Q_OBJECT
public:
    // Object names: "visibility" and "activeWindowsOnly", or with a prefix "wizardVisibility"
    // and "wizardActiveWindowsOnly".
    VisibilityControls(DockAppModel& model, const QString& prefix, QWidget* parent = nullptr);
    // Shows what the settings say.
    void sync();

private:
    void apply();
    void showOverlapChoices(bool shown);

    DockAppModel& model_;
    QComboBox* mode_;
    QCheckBox* activeOnly_;
    QLabel* onlyCovering_ = nullptr; // where only maximised and fullscreen windows count
};

} // namespace ovelin
