/*
 * Two check boxes edit the active display's window filters held by the model. A click goes
 * straight to updateActiveDisplay(), and sync() carries the stored values the other way. The boxes
 * don't follow the model by themselves, so sync() has to be called again after the settings or the
 * active display change elsewhere.
 */
#include "settings/WindowFilterControls.h"

#include "services/DockAppModel.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ovelin {

WindowFilterControls::WindowFilterControls(DockAppModel& model, const QString& prefix,
                                           QWidget* parent)
    : QWidget(parent), model_(model) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The words passed in start with a capital so that they join onto a prefix: "OnlyThisDisplay"
    // becomes "wizardOnlyThisDisplay" with "wizard" and "onlyThisDisplay" with an empty prefix.
    const auto name = [&prefix](const QString& word) {
        return prefix.isEmpty() ? word.left(1).toLower() + word.mid(1) : prefix + word;
    };
    workspace_ = new QCheckBox(tr("Show only windows of this &workspace"));
    workspace_->setObjectName(name(QStringLiteral("OnlyThisWorkspace")));
    display_ = new QCheckBox(tr("Show only windows on this &display"));
    display_->setObjectName(name(QStringLiteral("OnlyThisDisplay")));
    layout->addWidget(workspace_);
    layout->addWidget(display_);
    if (!model_.knowsWorkspaces()) {
        // Disabled only for input: sync() still checks the box, so the stored choice stays visible
        // and unchanged.
        workspace_->setEnabled(false);
        auto* why = new QLabel(
            tr("On Wayland, the compositor does not tell other applications which workspace "
               "a window is on."));
        why->setObjectName(name(QStringLiteral("NoWorkspaces")));
        why->setWordWrap(true);
        why->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(why);
    }
    // clicked() comes from user action and not from setChecked(), so sync() can't write back what
    // it has just read.
    connect(workspace_, &QCheckBox::clicked, this, [this](bool on) {
        model_.updateActiveDisplay([on](DockDisplayPreferences& d) { d.onlyThisWorkspace = on; });
    });
    connect(display_, &QCheckBox::clicked, this, [this](bool on) {
        model_.updateActiveDisplay([on](DockDisplayPreferences& d) { d.onlyThisDisplay = on; });
    });
    sync();
}

void WindowFilterControls::sync() {
    const DockDisplayPreferences config = model_.activeDisplayPreferences();
    {
        // setChecked() emits toggled() when the state changes; blocking it keeps a refresh from
        // looking like an edit.
        const QSignalBlocker blocker(workspace_);
        workspace_->setChecked(config.onlyThisWorkspace);
    }
    {
        const QSignalBlocker blocker(display_);
        display_->setChecked(config.onlyThisDisplay);
    }
}

} // namespace ovelin
