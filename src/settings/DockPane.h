#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;

namespace ovelin {

class DockAppModel;
class VisibilityControls;
class WindowFilterControls;

// Position, visibility, the system dock notes and the selected display's pinned applications.
// Reads the model on every change signal; every control calls a model operation.
class DockPane : public QWidget {
    Q_OBJECT
public:
    explicit DockPane(DockAppModel& model, QWidget* parent = nullptr);

    // Opens the application picker; a confirmed choice is pinned to the selected display.
    void addApplication();
    // The file dialog, for entries outside the application directories ("Other…").
    void addOtherApplication();

private:
    void sync();
    void rebuildPinned(const QStringList& paths);

    DockAppModel& model_;
    QComboBox* position_;
    VisibilityControls* visibility_;
    WindowFilterControls* windowFilters_;
    QCheckBox* openAtLogin_;
    QLabel* launchError_;
    QWidget* pinnedRows_;
    QVBoxLayout* pinnedLayout_;
    QStringList shownPaths_;
    bool pinnedBuilt_ = false;
};

} // namespace ovelin
