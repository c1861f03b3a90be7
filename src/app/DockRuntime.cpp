#include "app/DockRuntime.h"

#include "services/DockAppModel.h"

#include <QMetaObject>

namespace ovelin {

DockRuntime::DockRuntime(DockAppModel& model, Screens& screens, PointerMonitor& pointer,
                         WindowHints& hints, PanelContentFactory makeContent, QObject* parent)
    : QObject(parent), model_(model), screens_(screens),
      controller_(screens, pointer, hints, std::move(makeContent)) {}

void DockRuntime::start() {
    if (started_)
        return;
    started_ = true;
    // The set current now is the first value: it never causes a refresh.
    lastRunning_ = model_.runningApplicationPaths();
    connect(&model_, &DockAppModel::runningApplicationPathsChanged, this,
            &DockRuntime::runningApplicationsChanged);
    connect(&screens_, &Screens::changed, this, &DockRuntime::scheduleRefresh);
    // Windows without an entry get tiles too: the bars grow and shrink with them.
    connect(&model_, &DockAppModel::runningWindowGroupsChanged, this,
            &DockRuntime::scheduleRefresh);
    // A bar that counts only some windows grows and shrinks as they move.
    connect(&model_, &DockAppModel::windowPlacesChanged, this, &DockRuntime::windowPlacesChanged);
}

void DockRuntime::windowPlacesChanged() {
    QHash<QString, QStringList> shown;
    for (const ScreenInfo& screen : screens_.screens()) {
        if (!model_.windowFilter(screen.id).filters())
            continue;
        QStringList tiles = model_.runningApplicationPathsOn(screen.id).values();
        for (const WindowGroup& group : model_.runningWindowGroupsOn(screen.id))
            tiles << group.key;
        tiles.sort();
        shown.insert(screen.id, tiles);
    }
    if (shown == lastShown_)
        return;
    lastShown_ = shown;
    scheduleRefresh();
}

void DockRuntime::runningApplicationsChanged() {
    const QSet<QString>& now = model_.runningApplicationPaths();
    if (now == lastRunning_)
        return;
    lastRunning_ = now;
    scheduleRefresh();
}

void DockRuntime::scheduleRefresh() {
    if (refreshScheduled_)
        return;
    refreshScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A refresh that ran meanwhile already covered the change.
            if (refreshScheduled_)
                refresh();
        },
        Qt::QueuedConnection);
}

void DockRuntime::refresh() {
    refreshScheduled_ = false;
    controller_.refresh(model_);
    Q_EMIT refreshed();
}

} // namespace ovelin
