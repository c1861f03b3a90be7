#pragma once

#include "model/DockPreferences.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovelin {

class CityDraft;
class DockAppModel;
class VisibilityControls;
class WindowFilterControls;

// The single first-run page: widgets, position, fallback city and "Start using Dock". Every
// choice but the city is applied to the selected display at once. Main thread only.
class SetupWizard : public QWidget {
    Q_OBJECT
public:
    SetupWizard(DockAppModel& model, CityDraft& cityDraft, QWidget* parent = nullptr);

    // Stores the city, completes setup and refreshes the bars, then emits started().
    void startUsingDock();

Q_SIGNALS:
    // Setup is complete; the view decides whether the window closes.
    void started();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sync();

    DockAppModel& model_;
    CityDraft& cityDraft_;
    QMap<DockWidget, QCheckBox*> boxes_;
    QComboBox* position_;
    VisibilityControls* visibility_;
    WindowFilterControls* windowFilters_;
    QLineEdit* city_;
    QCheckBox* openAtLogin_;
    QPushButton* start_;
    QLabel* whereItLives_;
};

} // namespace ovelin
