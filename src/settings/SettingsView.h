#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace ovelin {

class DockAppModel;
class DockPane;
class WidgetsPane;
class AppearancePane;
class SetupWizard;

// The fallback city being typed, shared by the appearance pane and the wizard. Only committing
// it (Return, "Save", "Start using Dock") stores it in the model.
class CityDraft : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString text() const { return text_; }
    void setText(const QString& text);

Q_SIGNALS:
    void changed(const QString& text);

private:
    QString text_;
};

// The whole content of the settings window: a header with the display picker, then either the
// setup wizard (until setup is complete) or the Dock, Widgets and Appearance tabs. Holds no copy
// of the preferences; it re-reads the model whenever it signals a change. Main thread only.
class SettingsView : public QWidget {
    Q_OBJECT
public:
    // onAccessGranted runs after calendar or reminders access was granted (it brings the
    // window back); closeWindow closes the window hosting the view.
    SettingsView(DockAppModel& model, std::function<void()> onAccessGranted,
                 std::function<void()> closeWindow, QWidget* parent = nullptr);
    ~SettingsView() override;

    // 0 Dock, 1 Widgets, 2 Appearance.
    int selectedTab() const;
    void setSelectedTab(int tab);
    CityDraft& cityDraft() { return *cityDraft_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void syncFace();
    void syncDisplays();

    DockAppModel& model_;
    std::function<void()> onAccessGranted_;
    CityDraft* cityDraft_;
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* saveError_;
    QLabel* preferencesNotice_;
    QLabel* refusedChange_;
    QWidget* displayBox_;
    QComboBox* displayPicker_;
    QStackedWidget* faces_;
    SetupWizard* wizard_;
    QTabWidget* tabs_;
};

} // namespace ovelin
