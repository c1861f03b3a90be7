#pragma once

#include "model/DockPreferences.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ovelin {

class DockAppModel;

// Access requests, the selected display's widgets (toggle and order) and the global pomodoro
// settings. Every control calls a model operation. Main thread only.
class WidgetsPane : public QWidget {
    Q_OBJECT
public:
    // onAccessGranted runs after calendar or reminders access was granted.
    WidgetsPane(DockAppModel& model, std::function<void()> onAccessGranted,
                QWidget* parent = nullptr);

private:
    enum class MinutesField { focus, rest };
    void sync();
    void rebuildWidgets(const QList<DockWidget>& enabled);
    void commitMinutes(MinutesField field, QLineEdit* edit);

    DockAppModel& model_;
    std::function<void()> onAccessGranted_;
    QGroupBox* permissions_;
    QPushButton* calendarAccess_;
    QPushButton* remindersAccess_;
    QVBoxLayout* widgetRows_;
    QList<DockWidget> shownWidgets_;
    bool widgetsBuilt_ = false;
    QLineEdit* focusMinutes_;
    QLineEdit* breakMinutes_;
    QComboBox* alert_;
    std::optional<PomodoroSettings> shownPomodoro_;
};

} // namespace ovelin
