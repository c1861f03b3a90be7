#include "panels/DockPanelController.h"

#include "panels/PanelLayout.h"
#include "services/DockAppModel.h"

#include <QPointer>
#include <QSet>

namespace ovelin {

DockPanelController::DockPanelController(Screens& screens, PointerMonitor& pointer,
                                         WindowHints& hints, PanelContentFactory makeContent,
                                         QObject* parent)
    : QObject(parent), screens_(screens), pointer_(pointer), hints_(hints),
      makeContent_(std::move(makeContent)) {}

DockPanelController::~DockPanelController() = default;

DockPanel* DockPanelController::panel(const QString& displayID) const {
    const auto it = panels_.find(displayID);
    return it == panels_.end() ? nullptr : it->second.get();
}

QList<DockPanel*> DockPanelController::panels() const {
    QList<DockPanel*> result;
    for (const auto& [id, panel] : panels_)
        result << panel.get();
    return result;
}

QStringList DockPanelController::displayIDs() const {
    QStringList result;
    for (const auto& [id, panel] : panels_)
        result << id;
    return result;
}

void DockPanelController::setVisibility(DockPanel& panel, bool visible) {
    if (panel.wantsVisible() == visible)
        return;
    panel.setWantsVisible(visible);
    panel.applyVisibility(visible, true);
}

void DockPanelController::refresh(DockAppModel& model) {
    if (!model.preferences().setupComplete) {
        for (const auto& [id, panel] : panels_)
            setVisibility(*panel, false);
        return;
    }
    model.ensureDisplayConfigurations();

    const QList<ScreenInfo> screens = screens_.screens();
    QSet<QString> connected;
    for (const ScreenInfo& s : screens)
        connected.insert(s.id);

    for (auto it = panels_.begin(); it != panels_.end();) {
        if (connected.contains(it->first)) {
            ++it;
            continue;
        }
        DockPanel& stale = *it->second;
        stale.setWantsVisible(false);
        stale.applyVisibility(false, false);
        stale.close();
        it = panels_.erase(it);
    }

    for (const ScreenInfo& screen : screens) {
        auto it = panels_.find(screen.id);
        if (it == panels_.end()) {
            QPointer<DockAppModel> weakModel(&model);
            auto reduceMotion = [weakModel] {
                return weakModel && weakModel->workspace().reduceMotion();
            };
            auto created = std::make_unique<DockPanel>(
                makeContent_ ? makeContent_(screen.id) : nullptr, hints_, reduceMotion);
            it = panels_.emplace(screen.id, std::move(created)).first;
        }
        position(*it->second, screen, model);
    }

    updateVisibility(model);
    followPointer(model);
}

void DockPanelController::position(DockPanel& panel, const ScreenInfo& screen,
                                   const DockAppModel& model) {
    const DockDisplayPreferences config = model.preferencesFor(screen.id);
    const int appCount =
        PanelLayout::applicationCount(config.appPaths, model.runningApplicationPaths());
    panel.place(PanelLayout::restingFrame(screen.visibleFrame, config, appCount), config.position);
}

void DockPanelController::updateVisibility(DockAppModel& model, std::optional<QPointF> pointer) {
    const DockPreferences& preferences = model.preferences();
    if (!preferences.setupComplete)
        return;
    if (!preferences.autoHide) {
        for (const auto& [id, panel] : panels_)
            setVisibility(*panel, true);
        return;
    }
    const QPointF at = pointer ? *pointer : pointer_.position();
    for (const ScreenInfo& screen : screens_.screens()) {
        DockPanel* p = panel(screen.id);
        if (!p)
            continue;
        const DockPosition edge = preferences.displays.value(screen.id).position;
        setVisibility(*p, PanelLayout::nextVisibility(true, p->wantsVisible(), screen.frame, edge,
                                                      p->restingFrame(), at));
    }
}

void DockPanelController::followPointer(DockAppModel& model) {
    if (followingPointer_)
        return;
    followingPointer_ = true;
    QPointer<DockAppModel> weakModel(&model);
    // Every pointer event schedules its own pass on the main thread, never inside the monitor.
    connect(
        &pointer_, &PointerMonitor::pointerEvent, this,
        [this, weakModel](QPointF at) {
            if (weakModel)
                updateVisibility(*weakModel, at);
        },
        Qt::QueuedConnection);
    pointer_.start();
}

} // namespace ovelin
