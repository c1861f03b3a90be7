#pragma once

#include "panels/DockPanel.h"
#include "platform/api/PointerMonitor.h"
#include "platform/api/Screens.h"
#include "platform/api/WindowFrames.h"
#include "platform/api/WindowHints.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ovelin {

class DockAppModel;

// Builds the content of a new panel (the bar view) for a display identifier.
using PanelContentFactory = std::function<QWidget*(const QString& displayID)>;

// Keeps one bar panel per connected screen, placed at that screen's configured edge, and decides
// which panels are shown. Main thread only; owned by the runtime for the life of the process.
class DockPanelController : public QObject {
    Q_OBJECT
public:
    DockPanelController(Screens& screens, PointerMonitor& pointer, WindowHints& hints,
                        PanelContentFactory makeContent, QObject* parent = nullptr);
    ~DockPanelController() override;

    // Makes the bars match the settings and the screens: creates, places and removes panels,
    // runs a visibility pass and starts following the pointer (once).
    void refresh(DockAppModel& model);
    // One auto-hide pass over the connected screens that have a panel. A pointer event passes
    // the position it reported, so the pass does not ask the display server again.
    void updateVisibility(DockAppModel& model, std::optional<QPointF> pointer = std::nullopt);

    // Where other windows are, for bars that make way for them (auto-hide with a window
    // overlap choice); without it those bars auto-hide. Set once, before the first refresh.
    void setWindowFrames(WindowFrames* frames);
    // Whether a window of the chosen kind overlaps the display's bar now (as of the last pass).
    bool isOverlapped(const QString& displayID) const { return overlapped_.contains(displayID); }

    DockPanel* panel(const QString& displayID) const;
    QList<DockPanel*> panels() const;
    QStringList displayIDs() const;
    bool isFollowingPointer() const { return followingPointer_; }
    // Asks the pointer monitor for no more than the bars' visibility can use: with auto-hide on,
    // the arrival at the edge of each hidden bar and the whole stream only while a bar is shown
    // (it hides when the pointer leaves it); with auto-hide off, the stream only while a bar
    // hidden from the tray menu waits to be shown again, and nothing otherwise.
    void updatePointerInterest();
    // Tells the model which displays' bars are shown now: what only draws runs for those.
    void reportVisibleDisplays();
    // The edge area whose arrival reveals a hidden bar: the rows (or columns) the pointer counts
    // as at the edge, along the whole side of the screen.
    static QRect edgeArea(const QRectF& screenFrame, DockPosition position);
    // Whether a bar is still introducing itself after setup (shown whatever auto-hide says).
    bool isGreeting(const QString& displayID) const { return greeting_.contains(displayID); }
    // Keeps a bar shown whatever auto-hide says (while the keyboard walks it), or lets it go.
    void holdShown(const QString& displayID, bool held);

    // How long a bar made right after setup stays shown unless the pointer visits and leaves it.
    static constexpr int greetingMs = 5000;

private:
    void position(DockPanel& panel, const ScreenInfo& screen, const QRectF& desktop,
                  const DockAppModel& model);
    void endGreetings();
    void followPointer(DockAppModel& model);
    static void setVisibility(DockPanel& panel, bool visible);

    Screens& screens_;
    PointerMonitor& pointer_;
    WindowHints& hints_;
    PanelContentFactory makeContent_;
    std::map<QString, std::unique_ptr<DockPanel>> panels_;
    bool followingPointer_ = false;
    // Set while setup is incomplete: the bars the next refresh makes introduce themselves.
    bool greetNewPanels_ = false;
    // Bars introducing themselves, and whether the pointer has been over each yet.
    std::map<QString, bool> greeting_;
    QSet<QString> held_;
    QTimer greetingTimer_;
    QPointer<DockAppModel> greetingModel_;
    // The model of the last refresh, for passes that start elsewhere.
    QPointer<DockAppModel> model_;
    QPointer<WindowFrames> frames_;
    // Displays whose bar a window overlaps.
    QSet<QString> overlapped_;
};

} // namespace ovelin
