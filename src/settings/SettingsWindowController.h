#pragma once

#include <QObject>
#include <memory>

class QWidget;

namespace ovelin {

class DockAppModel;
class SettingsView;

// Owns the one settings window: created on the first show(), then kept and reused for the life
// of the controller (closing only hides it). Main thread only; created by the composition root.
class SettingsWindowController : public QObject {
    Q_OBJECT
public:
    explicit SettingsWindowController(DockAppModel& model, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    // Creates the window on first use (760x620, "Dock Settings", centred on the main screen),
    // then raises and activates it. A moved window keeps its place when shown again.
    void show();
    // Brings the window forward only when it exists, is visible and is not minimised. Handed to
    // the model as the callback after calendar or reminders access was granted.
    void bringToFrontIfVisible();

    // The settings window; null until the first show().
    QWidget* window() const { return window_.get(); }
    // Its content; null until the first show().
    SettingsView* view() const { return view_; }

private:
    DockAppModel& model_;
    std::unique_ptr<QWidget> window_;
    SettingsView* view_ = nullptr; // owned by window_
};

} // namespace ovelin
