/*
 * Turns the settings, the connected screens and the pointer position into one bar per display,
 * shown or hidden. refresh() has to run first: it records the model, drops and creates panels,
 * places them, runs a visibility pass and connects the pointer events. Later pointer events,
 * window changes, holds and the end of a greeting lead to updateVisibility(), which decides for
 * each bar and acts through setVisibility(). The panels' wantsVisibleChanged signal then adjusts
 * what the pointer monitor reports and tells the model which bars are visible.
 */
#include "panels/DockPanelController.h"

#include "bar/BarLayout.h"
#include "panels/Logging.h"
#include "panels/PanelLayout.h"
#include "services/DockAppModel.h"

#include <QPointer>
#include <QSet>

namespace ovelin {

DockPanelController::DockPanelController(Screens& screens, PointerMonitor& pointer,
                                         WindowHints& hints, PanelContentFactory makeContent,
                                         QObject* parent)
    : QObject(parent), screens_(screens), pointer_(pointer), hints_(hints),
      makeContent_(std::move(makeContent)) {
    // One timer serves the whole batch of new bars, so greetings still open when it fires end
    // together.
    greetingTimer_.setSingleShot(true);
    greetingTimer_.setInterval(greetingMs);
    connect(&greetingTimer_, &QTimer::timeout, this, &DockPanelController::endGreetings);
}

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

// A pass may run for each pointer event, so an unchanged wish must return early; otherwise
// applyVisibility() would begin a new transition each time.
void DockPanelController::setVisibility(DockPanel& panel, bool visible) {
    if (panel.wantsVisible() == visible)
        return;
    panel.setWantsVisible(visible);
    panel.applyVisibility(visible ? DockPanel::Visibility::shown : DockPanel::Visibility::hidden,
                          DockPanel::Motion::animated);
}

void DockPanelController::refresh(DockAppModel& model) {
    // Stored before the early return below, because updatePointerInterest() reads setupComplete
    // through it.
    model_ = &model;
    if (!model.preferences().setupComplete) {
        // With auto-hide on by default, bars that appeared hidden would leave a new user
        // looking at an empty screen once setup ends.
        greetNewPanels_ = true;
        for (const auto& [id, panel] : panels_)
            setVisibility(*panel, false);
        updatePointerInterest();
        return;
    }
    model.ensureDisplayConfigurations();

    const QList<ScreenInfo> screens = screens_.screens();
    QSet<QString> connected;
    // Starts null, and united() with a null rectangle yields the other one. Screens of 1920 x 1080
    // at x 0 and x 1920 give a desktop of 3840 x 1080.
    QRectF desktop;
    for (const ScreenInfo& s : screens) {
        connected.insert(s.id);
        desktop = desktop.united(s.frame);
    }

    // erase() returns the next entry, so the iterator is advanced by hand only when a panel is
    // kept.
    for (auto it = panels_.begin(); it != panels_.end();) {
        if (connected.contains(it->first)) {
            ++it;
            continue;
        }
        DockPanel& stale = *it->second;
        // The wish is cleared while the panel is still in the map, so the slots that walk panels_
        // count it as hidden. The hide is immediate because the panel is destroyed a few lines on
        // and could not finish an animation.
        stale.setWantsVisible(false);
        stale.applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
        stale.close();
        greeting_.erase(it->first);
        qCDebug(lcPanels).noquote() << "bar closed for vanished display" << it->first;
        it = panels_.erase(it);
    }

    QStringList createdIDs;
    for (const ScreenInfo& screen : screens) {
        auto it = panels_.find(screen.id);
        if (it == panels_.end()) {
            // The panel keeps this callback, so it holds the model weakly; once the model is gone,
            // motion counts as not reduced.
            QPointer<DockAppModel> weakModel(&model);
            auto reduceMotion = [weakModel] { return weakModel && weakModel->reduceMotion(); };
            auto created = std::make_unique<DockPanel>(
                makeContent_ ? makeContent_(screen.id) : nullptr, hints_, reduceMotion);
            // Listening to the signal, instead of calling these from setVisibility(), also catches
            // changes made directly on a panel.
            connect(created.get(), &DockPanel::wantsVisibleChanged, this,
                    &DockPanelController::updatePointerInterest);
            connect(created.get(), &DockPanel::wantsVisibleChanged, this,
                    &DockPanelController::reportVisibleDisplays);
            it = panels_.emplace(screen.id, std::move(created)).first;
            if (greetNewPanels_)
                greeting_.emplace(screen.id, false);
            qCDebug(lcPanels).noquote() << "bar created for display" << screen.id;
            createdIDs << screen.id;
        }
        // Existing panels are placed again too, so a refresh picks up changed settings, screen
        // geometry and application counts.
        position(*it->second, screen, desktop, model);
    }
    // A bar that is shown from the start (launch, a new display, the end of setup) appears at
    // rest: there is nothing yet to slide in from.
    for (const QString& id : createdIDs) {
        // Runs after position(), so the resting frame is known before the window appears. Other
        // new bars keep their initial hidden wish.
        if (!model.preferences().autoHide || greeting_.count(id)) {
            DockPanel& fresh = *panels_.at(id);
            fresh.setWantsVisible(true);
            fresh.applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::immediate);
        }
    }
    // Only panels created by this refresh are greeted; ones that survived from before setup are
    // not in greeting_. If none was created, the timer stays off.
    if (greetNewPanels_) {
        greetNewPanels_ = false;
        greetingModel_ = &model;
        if (!greeting_.empty())
            greetingTimer_.start();
    }

    // followPointer() must come before updatePointerInterest(), which asks for nothing until
    // followingPointer_ is set. The last two calls are made outright because a pass that changes
    // no wish emits no signal.
    updateVisibility(model);
    followPointer(model);
    updatePointerInterest();
    reportVisibleDisplays();
}

void DockPanelController::reportVisibleDisplays() {
    if (!model_)
        return;
    QSet<QString> visible;
    for (const auto& [id, panel] : panels_) {
        if (panel->wantsVisible())
            visible.insert(id);
    }
    model_->setVisibleDisplays(visible);
}

void DockPanelController::position(DockPanel& panel, const ScreenInfo& screen,
                                   const QRectF& desktop, const DockAppModel& model) {
    const DockDisplayPreferences config = model.preferencesFor(screen.id);
    // Window groups take tiles of their own. With A, B and C pinned, B and D running and one
    // window group, the count is 4 + 1 = 5.
    const int appCount =
        PanelLayout::applicationCount(config.appPaths, model.runningApplicationPathsOn(screen.id)) +
        int(model.runningWindowGroupsOn(screen.id).size());
    const QRectF frame = PanelLayout::restingFrame(screen.visibleFrame, config, appCount);
    // The window keeps room beside the plate for the largest magnified icon.
    panel.place(frame, config.position, magnifiedHeadroom(DockBarMetrics(config)));

    // A bar that stays put keeps maximised windows clear of it; one that hides reserves nothing.
    std::optional<EdgeReservation> reservation;
    if (!model.preferences().autoHide) {
        if (const auto area =
                PanelLayout::reservedArea(frame, config.position, screen.frame, desktop)) {
            const auto edge = config.position == DockPosition::left ? EdgeReservation::Edge::left
                              : config.position == DockPosition::right
                                  ? EdgeReservation::Edge::right
                                  : EdgeReservation::Edge::bottom;
            reservation = EdgeReservation{edge, *area};
        }
    }
    // Called even with an empty value, so turning auto-hide on withdraws a strip set earlier.
    panel.setReservation(reservation);
}

void DockPanelController::endGreetings() {
    if (greeting_.empty())
        return;
    // Cleared before the pass, so that the bars are judged by the ordinary auto-hide rules.
    greeting_.clear();
    if (greetingModel_)
        updateVisibility(*greetingModel_);
    // An open greeting alone keeps the pointer stream on, and a bar that stays shown emits no
    // signal, so the request is worked out again here.
    updatePointerInterest();
}

void DockPanelController::updateVisibility(DockAppModel& model, std::optional<QPointF> pointer) {
    const DockPreferences& preferences = model.preferences();
    if (!preferences.setupComplete)
        return;
    // With auto-hide off, a pass also brings back bars hidden by hand, which is why
    // updatePointerInterest() keeps the stream running while one is hidden.
    if (!preferences.autoHide) {
        for (const auto& [id, panel] : panels_)
            setVisibility(*panel, true);
        return;
    }
    const QPointF at = pointer ? *pointer : pointer_.position();
    // Bars that make way for windows stay while none of the chosen kind overlaps them.
    QList<QRect> windows;
    // frames_ turns null if its object is destroyed, and the bars then fall back to plain
    // auto-hide.
    const bool makeWay = frames_ && preferences.hideForWindows != WindowOverlap::off;
    if (makeWay)
        windows = frames_->frames(preferences.hideForWindows == WindowOverlap::anyWindow
                                      ? WindowFrames::Scope::anyWindow
                                      : WindowFrames::Scope::activeApplication);
    const QSet<QString> wasOverlapped = overlapped_;
    overlapped_.clear();
    for (const ScreenInfo& screen : screens_.screens()) {
        DockPanel* p = panel(screen.id);
        if (!p)
            continue;
        const DockPosition edge = preferences.displays.value(screen.id).position;
        // Overlap is measured against the resting frame, not the moving window, so a slide cannot
        // change the answer. Touching is not overlapping: for a bar whose top is at y 1000, a
        // window ending at 1000 is clear of it and one ending at 1001 is not.
        const QRectF rest = p->restingFrame();
        const bool overlapped =
            makeWay && std::any_of(windows.begin(), windows.end(),
                                   [&](const QRect& w) { return QRectF(w).intersects(rest); });
        if (overlapped)
            overlapped_.insert(screen.id);
        bool visible =
            !makeWay || overlapped
                ? PanelLayout::nextVisibility(true, p->wantsVisible(), screen.frame, edge, rest, at)
                : true;
        // Holds and greetings come after the normal decision and can only turn hidden into shown.
        if (held_.contains(screen.id))
            visible = true;
        // A bar introducing itself stays until the pointer has been over it and left.
        if (auto g = greeting_.find(screen.id); g != greeting_.end()) {
            const bool over =
                PanelLayout::pointerInHoverZone(screen.frame, edge, p->restingFrame(), at);
            if (over)
                g->second = true;
            // The entry goes from false (not visited) to true (pointer over it) and is erased once
            // the pointer leaves. On that last pass visible keeps the value found above, so the
            // bar can hide at once.
            if (g->second && !over)
                greeting_.erase(g);
            else
                visible = true;
        }
        setVisibility(*p, visible);
    }
    // A bar can stay shown while its overlap changes, which emits no signal but alters whether it
    // needs the pointer stream.
    if (overlapped_ != wasOverlapped)
        updatePointerInterest();
}

void DockPanelController::setWindowFrames(WindowFrames* frames) {
    frames_ = frames;
    if (!frames)
        return;
    // Each change schedules its own pass on the main thread, never inside the platform's.
    connect(
        frames, &WindowFrames::changed, this,
        [this] {
            // Checked on delivery, since the model or the settings may have changed while the call
            // was queued.
            if (model_ && model_->preferences().autoHide &&
                model_->preferences().hideForWindows != WindowOverlap::off)
                updateVisibility(*model_);
        },
        Qt::QueuedConnection);
}

void DockPanelController::holdShown(const QString& displayID, bool held) {
    // remove() reports whether the display was held, so repeating a hold or a release does
    // nothing. A hold made before the first refresh is remembered and honoured by a later pass.
    const bool changed = held ? !held_.contains(displayID) : held_.remove(displayID);
    if (held)
        held_.insert(displayID);
    if (!changed || !model_)
        return;
    updateVisibility(*model_);
    updatePointerInterest();
}

void DockPanelController::followPointer(DockAppModel& model) {
    // A second connection would run the pass twice per event. Connecting does not start the
    // monitor; updatePointerInterest() does.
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
}

QRect DockPanelController::edgeArea(const QRectF& f, DockPosition position) {
    const QRect frame(qRound(f.x()), qRound(f.y()), qRound(f.width()), qRound(f.height()));
    // Distances 0, 1 and 2 count as at the edge, so the strip is 2 + 1 = 3 pixels deep. On a 1920
    // x 1080 screen at the origin the bottom strip covers rows 1077 to 1079, and the right one
    // starts at x 1917.
    const int depth = int(PanelLayout::edgeReach) + 1;
    switch (position) {
    case DockPosition::left:
        return QRect(frame.x(), frame.y(), depth, frame.height());
    case DockPosition::right:
        return QRect(frame.x() + frame.width() - depth, frame.y(), depth, frame.height());
    case DockPosition::bottom:
        break;
    }
    return QRect(frame.x(), frame.y() + frame.height() - depth, frame.width(), depth);
}

void DockPanelController::updatePointerInterest() {
    // Starting from nothing means that incomplete setup, or a missing model, stops the stream and
    // clears the areas.
    bool follow = false;
    QList<QRect> areas;
    if (followingPointer_ && model_ && model_->preferences().setupComplete) {
        const DockPreferences& preferences = model_->preferences();
        if (!preferences.autoHide) {
            for (const auto& [id, panel] : panels_)
                follow = follow || !panel->wantsVisible();
        } else {
            follow = !greeting_.empty();
            for (const ScreenInfo& screen : screens_.screens()) {
                DockPanel* p = panel(screen.id);
                if (!p)
                    continue;
                // A bar that stays only for want of an overlapping window needs no pointer.
                const bool makesWay = frames_ && preferences.hideForWindows != WindowOverlap::off;
                // A shown bar that may hide needs the stream, while a hidden one needs only its
                // edge strip. With one of each and no making way for windows, the monitor gets one
                // area and is started.
                if (p->wantsVisible())
                    follow = follow || !makesWay || overlapped_.contains(screen.id);
                else
                    areas << edgeArea(screen.frame, preferences.displays.value(screen.id).position);
            }
        }
    }
    // Sent even when empty, so strips of bars that are now shown are dropped.
    pointer_.setEdgeAreas(areas);
    if (follow)
        pointer_.start();
    else
        pointer_.stop();
}

} // namespace ovelin
