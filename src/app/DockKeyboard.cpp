/*
 * Lends the keyboard to one bar and hands it back. Starting a walk records the window that had the
 * focus, holds the bar shown and begins navigation. The bar's end signal releases the hold and, if
 * asked, reactivates the recorded window.
 */
#include "app/DockKeyboard.h"

#include "app/ApplicationKeys.h"
#include "bar/DockBarView.h"
#include "panels/DockPanel.h"
#include "panels/DockPanelController.h"
#include "platform/api/WindowHints.h"

namespace ovelin {

DockKeyboard::DockKeyboard(Screens& screens, DockPanelController& panels, WindowHints& hints,
                           std::function<QPointF()> pointer,
                           std::function<void(quint32)> activateWindow, QObject* parent)
    : QObject(parent), screens_(screens), panels_(panels), hints_(hints),
      pointer_(std::move(pointer)), activateWindow_(std::move(activateWindow)) {}

DockBarView* DockKeyboard::walkedBar() const {
    // The guarded pointer turns null when the panel is destroyed, so a bar that is gone counts as
    // no walk.
    auto* bar = panel_ ? qobject_cast<DockBarView*>(panel_->content()) : nullptr;
    return bar && bar->isNavigatingByKeyboard() ? bar : nullptr;
}

bool DockKeyboard::focusDock() {
    DockPanel* panel = keyboardPanel(screens_, panels_, pointer_());
    auto* bar = panel ? qobject_cast<DockBarView*>(panel->content()) : nullptr;
    if (!bar)
        return false;
    // The focus goes back to where it was before any of Ovelin's bars took it.
    const quint32 active = hints_.activeWindow();
    bool ours = false;
    for (DockPanel* p : panels_.panels())
        ours = ours || (active != 0 && quint32(p->winId()) == active);
    // Asking again from a bar keeps the earlier window. With no active window 0 is stored, and
    // nothing is reactivated later.
    if (!ours)
        previous_ = active;
    panel_ = panel;
    // A unique connection keeps repeated walks of one bar from running the ending twice.
    connect(bar, &DockBarView::keyboardNavigationEnded, this, &DockKeyboard::walkEnded,
            Qt::UniqueConnection);
    panels_.holdShown(bar->screenID(), true);
    panel->takeKeyboardFocus();
    // Qt gives the item the focus once the window is active.
    bar->beginKeyboardNavigation();
    return true;
}

void DockKeyboard::walkEnded(bool giveBack) {
    auto* bar = qobject_cast<DockBarView*>(sender());
    if (!bar)
        return;
    if (auto* panel = qobject_cast<DockPanel*>(bar->window()))
        panel->releaseKeyboardFocus();
    panels_.holdShown(bar->screenID(), false);
    if (giveBack && previous_ != 0)
        activateWindow_(previous_);
}

} // namespace ovelin
