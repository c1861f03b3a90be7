/*
 * Translates between one three-way picker with a check box and the two values the model stores, an
 * auto-hide flag and a WindowOverlap. apply() turns the controls into those values after a user
 * action, and sync() does the reverse. The class does not listen to the model itself, so its owner
 * has to call sync() when preferences change.
 */
#include "settings/VisibilityControls.h"

#include "services/DockAppModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ovelin {

namespace {
// The values are the picker's item indexes, so their order must match the addItem() calls in the
// constructor.
enum Mode { alwaysVisible, autoHide, windowOverlap };
} // namespace

VisibilityControls::VisibilityControls(DockAppModel& model, const QString& prefix, QWidget* parent)
    : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mode_ = new QComboBox;
    // "visibility" alone, "wizardVisibility" with a prefix.
    const auto name = [&prefix](const QString& word) {
        return prefix.isEmpty() ? word.left(1).toLower() + word.mid(1) : prefix + word;
    };
    mode_->setObjectName(name(QStringLiteral("Visibility")));
    mode_->addItem(tr("Always visible"));
    mode_->addItem(tr("Auto-hide at screen edge"));
    mode_->addItem(tr("Hide when a window overlaps"));
    layout->addWidget(mode_);
    activeOnly_ = new QCheckBox(tr("Only windows of the active application"));
    activeOnly_->setObjectName(name(QStringLiteral("ActiveWindowsOnly")));
    layout->addWidget(activeOnly_);
    // The notice exists only in this case; elsewhere the pointer stays null, which
    // showOverlapChoices() checks for.
    if (!model_.knowsWindowGeometry()) {
        // wlroots compositors tell which windows are maximised or fullscreen, not where any is.
        onlyCovering_ = new QLabel(
            tr("On this desktop, only maximised and fullscreen windows on the bar's display make "
               "it hide."));
        onlyCovering_->setObjectName(name(QStringLiteral("OnlyCoveringWindows")));
        onlyCovering_->setWordWrap(true);
        onlyCovering_->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(onlyCovering_);
    }
    // The model saves and refreshes the bars, which take up the new behaviour at once.
    connect(mode_, &QComboBox::activated, this, &VisibilityControls::apply);
    connect(activeOnly_, &QCheckBox::clicked, this, &VisibilityControls::apply);
    sync();
}

void VisibilityControls::apply() {
    const int mode = mode_->currentIndex();
    // Item 2 with the box ticked gives (true, activeApplication), item 1 gives (true, off) and
    // item 0 gives (false, off). The box is ignored unless the overlap mode is chosen.
    const WindowOverlap overlap = mode != windowOverlap      ? WindowOverlap::off
                                  : activeOnly_->isChecked() ? WindowOverlap::activeApplication
                                                             : WindowOverlap::anyWindow;
    model_.setVisibility(mode != alwaysVisible, overlap);
    showOverlapChoices(mode == windowOverlap);
}

void VisibilityControls::showOverlapChoices(bool shown) {
    activeOnly_->setVisible(shown);
    if (onlyCovering_)
        onlyCovering_->setVisible(shown);
}

void VisibilityControls::sync() {
    const DockPreferences& p = model_.preferences();
    // The flag is tested first: with autoHide false the picker shows "Always visible" even if an
    // overlap value is stored.
    const int mode = !p.autoHide                              ? alwaysVisible
                     : p.hideForWindows == WindowOverlap::off ? autoHide
                                                              : windowOverlap;
    {
        const QSignalBlocker blocker(mode_);
        mode_->setCurrentIndex(mode);
    }
    {
        const QSignalBlocker blocker(activeOnly_);
        // Unset, the box suggests what most docks do: the active application's windows.
        activeOnly_->setChecked(p.hideForWindows != WindowOverlap::anyWindow);
    }
    showOverlapChoices(mode == windowOverlap);
}

} // namespace ovelin
