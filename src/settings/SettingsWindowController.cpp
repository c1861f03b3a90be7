/*
 * Builds one top-level window around a SettingsView on the first show() and reuses it later, so
 * scroll position, tab and placement survive closing. The view gets two callbacks into this
 * controller: one raises the window again if it is still on screen, the other closes it. Sizing
 * and centring happen at creation only; raising and activating happen on each show().
 */
#include "settings/SettingsWindowController.h"

#include "services/DockAppModel.h"
#include "settings/SettingsView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace ovelin {

SettingsWindowController::SettingsWindowController(DockAppModel& model, QObject* parent)
    : QObject(parent), model_(model) {}

SettingsWindowController::~SettingsWindowController() = default;

void SettingsWindowController::show() {
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setWindowTitle(tr("Dock Settings"));
        // window_ owns the widget, so Qt must not delete it on close: the pointer would dangle at
        // the next show().
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new SettingsView(
            model_, [this] { bringToFrontIfVisible(); },
            [this] {
                if (window_)
                    window_->close();
            });
        layout->addWidget(view_);
        // Tall enough for every row of the setup page; the page scrolls on smaller screens.
        window_->resize(760, 680);

        // Centred once, at creation; a moved window keeps its place afterwards.
        QRectF area;
        if (auto main = model_.screens().mainScreen())
            area = main->visibleFrame;
        else if (QScreen* primary = QGuiApplication::primaryScreen())
            area = primary->availableGeometry();
        if (!area.isEmpty()) {
            // On a 1280x640 area the 760x680 window shrinks to 760x640; the position is computed
            // from this reduced size.
            window_->resize(window_->size().boundedTo(area.size().toSize()));
            const QSize size = window_->size();
            window_->move(int(area.center().x() - size.width() / 2.0),
                          int(area.center().y() - size.height() / 2.0));
        }
    }
    window_->show();
    // Clears only the minimised bit, so a maximised window stays maximised when it comes back.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
}

void SettingsWindowController::bringToFrontIfVisible() {
    if (!window_ || !window_->isVisible() || window_->isMinimized())
        return;
    window_->raise();
    window_->activateWindow();
}

} // namespace ovelin
