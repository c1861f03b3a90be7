/*
 * Builds the dock settings page and keeps it in step with DockAppModel. Handlers pass the user's
 * choice to the model and leave the controls alone; the model's change signals then lead to
 * sync(), which reads the values back and rewrites the controls. The pinned rows are the costly
 * part, so sync() rebuilds them only when the path list differs from the one last shown. Both
 * dialogs open without blocking and report through signals, ending in the same pinApplication()
 * call.
 */
#include "settings/DockPane.h"
#include "settings/FocusShortcutControl.h"

#include "bar/Symbols.h"
#include "services/DockAppModel.h"
#include "settings/ApplicationChooser.h"
#include "settings/ApplicationPicker.h"
#include "settings/SettingsLabels.h"
#include "settings/TabOrder.h"
#include "settings/VisibilityControls.h"
#include "settings/WindowFilterControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ovelin {

// Creates the three groups from top to bottom and finishes with a first sync(). The member
// pointers have no initial values and sync() dereferences them, so a new control that sync()
// touches must be created before that call.
DockPane::DockPane(DockAppModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("dockPane"));
    auto* layout = new QVBoxLayout(this);

    auto* behavior = new QGroupBox(tr("Behavior"));
    auto* behaviorForm = new QFormLayout(behavior);
    behaviorForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    position_ = new QComboBox;
    position_->setObjectName(QStringLiteral("position"));
    for (DockPosition position : allDockPositions)
        position_->addItem(positionLabel(position), toString(position));
    // activated fires only for a user's choice, so the setCurrentIndex() in sync() cannot write
    // back to the model. The item index doubles as the index into allDockPositions, which holds as
    // long as the items are added in that order and the box is not sorted or given extra entries.
    connect(position_, &QComboBox::activated, this,
            [this](int i) { model_.setPosition(allDockPositions[std::size_t(i)]); });
    behaviorForm->addRow(tr("Position"), position_);
    visibility_ = new VisibilityControls(model_, QString());
    behaviorForm->addRow(tr("Visibility"), visibility_);
    windowFilters_ = new WindowFilterControls(model_, QString());
    //: Form label of the window filters: application windows, not the operating system
    behaviorForm->addRow(tr("Windows"), windowFilters_);
    openAtLogin_ = new QCheckBox(tr("Open at &login"));
    openAtLogin_->setObjectName(QStringLiteral("openAtLogin"));
    // Shows the autostart entry as it is on disk, not as it was asked for.
    connect(openAtLogin_, &QCheckBox::clicked, this,
            [this](bool on) { model_.setLaunchAtLogin(on); });
    behaviorForm->addRow(openAtLogin_);
    // Installed or a build tree: the entry starts the installed program when there is one.
    auto* loginProgram = new QLabel(tr("Starts %1").arg(model_.loginProgram()));
    loginProgram->setObjectName(QStringLiteral("loginProgram"));
    loginProgram->setWordWrap(true);
    loginProgram->setTextInteractionFlags(Qt::TextSelectableByMouse);
    loginProgram->setForegroundRole(QPalette::PlaceholderText);
    // With an empty program name the line would read "Starts" and nothing more, so it is hidden.
    // Name and visibility are read once here; sync() does not refresh them.
    loginProgram->setVisible(!model_.loginProgram().isEmpty());
    behaviorForm->addRow(loginProgram);
    auto* focusShortcut = new FocusShortcutControl(model_);
    behaviorForm->addRow(tr("&Focus shortcut"), focusShortcut);
    layout->addWidget(behavior);

    auto* systemDock = new QGroupBox(tr("System Dock"));
    auto* systemLayout = new QVBoxLayout(systemDock);
    auto* note = new QLabel(
        tr("Choose Hide System Dock from the tray menu to keep the desktop's own dock hidden, even "
           "after quitting. Choose Restore System Dock to restore your previous settings. These "
           "commands change the desktop's dock settings; opening or quitting this app does not."));
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    systemLayout->addWidget(note);
    launchError_ = new QLabel;
    launchError_->setObjectName(QStringLiteral("launchItemError"));
    launchError_->setWordWrap(true);
    // Starts from the label's own palette, so that only the text colour changes and the other
    // roles stay as they were.
    QPalette red = launchError_->palette();
    red.setColor(QPalette::WindowText, QColor(0xD7, 0x26, 0x26));
    launchError_->setPalette(red);
    systemLayout->addWidget(launchError_);
    // "&&" shows one ampersand (a single one would mark a mnemonic).
    auto* openSettings = new QPushButton(tr("&Open Desktop && Dock Settings"));
    openSettings->setObjectName(QStringLiteral("openSystemDockSettings"));
    connect(openSettings, &QPushButton::clicked, this, [this] { model_.openSystemDockSettings(); });
    systemLayout->addWidget(openSettings, 0, Qt::AlignLeft);
    // Offered only where there is something to open (GNOME, Ubuntu); elsewhere it would do
    // nothing, so the pane says so instead.
    const bool hasDockSettings = model_.hasSystemDockSettings();
    openSettings->setVisible(hasDockSettings);
    auto* noDockSettings =
        new QLabel(tr("This desktop has no dock settings that Ovelin can open."));
    noDockSettings->setObjectName(QStringLiteral("noSystemDockSettings"));
    noDockSettings->setWordWrap(true);
    noDockSettings->setForegroundRole(QPalette::PlaceholderText);
    noDockSettings->setVisible(!hasDockSettings);
    systemLayout->addWidget(noDockSettings);
    layout->addWidget(systemDock);

    auto* pinned = new QGroupBox(tr("Pinned apps"));
    auto* pinnedLayout = new QVBoxLayout(pinned);
    pinnedRows_ = new QWidget;
    pinnedLayout_ = new QVBoxLayout(pinnedRows_);
    pinnedLayout_->setContentsMargins(0, 0, 0, 0);
    pinnedLayout->addWidget(pinnedRows_);
    auto* add = new QPushButton(tr("&Add application…"));
    add->setObjectName(QStringLiteral("addApplication"));
    connect(add, &QPushButton::clicked, this, &DockPane::addApplication);
    pinnedLayout->addWidget(add, 0, Qt::AlignLeft);
    layout->addWidget(pinned);
    layout->addStretch(1);

    // Each of these signals runs the full sync(), so a handler need not know which controls its
    // change affects. A change of the selected display counts too, because position and pinned
    // applications are read from that display's preferences.
    connect(&model_, &DockAppModel::preferencesChanged, this, &DockPane::sync);
    connect(&model_, &DockAppModel::selectedDisplayIDChanged, this, &DockPane::sync);
    connect(&model_, &DockAppModel::actionErrorChanged, this, &DockPane::sync);
    connect(&model_, &DockAppModel::launchAtLoginChanged, this, &DockPane::sync);
    sync();
}

// Returns as soon as the picker is shown. The picker deletes itself on closing, so nothing here
// keeps a pointer to it, and the choice arrives later through applicationChosen.
void DockPane::addApplication() {
    auto* picker = new ApplicationPicker(model_.directory(), this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setWindowModality(Qt::WindowModal);
    connect(picker, &ApplicationPicker::applicationChosen, this,
            [this](const QString& path) { model_.pinApplication(QUrl::fromLocalFile(path)); });
    // After the picker has closed: one window-modal dialog at a time.
    connect(picker, &ApplicationPicker::otherRequested, this, &DockPane::addOtherApplication,
            Qt::QueuedConnection);
    picker->open();
}

// Works like addApplication(), with the file dialog in place of the picker: it is modal to this
// window, deletes itself on closing and delivers its result by signal. An empty path is dropped
// before it can become an empty URL.
void DockPane::addOtherApplication() {
    auto* chooser = new ApplicationChooser(this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setWindowModality(Qt::WindowModal);
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!path.isEmpty())
            model_.pinApplication(QUrl::fromLocalFile(path));
    });
    chooser->open();
}

// Copies the model's state into the controls. It can run at any time after construction and as
// often as needed, since the signals of the controls it sets itself are blocked meanwhile and
// unchanged pinned rows are left standing.
void DockPane::sync() {
    const DockDisplayPreferences config = model_.activeDisplayPreferences();
    {
        // setCurrentIndex() would otherwise announce a change that came from the model and not
        // from the user. A position without an entry gives index -1, which leaves the box with no
        // selection.
        const QSignalBlocker blocker(position_);
        position_->setCurrentIndex(position_->findData(toString(config.position)));
    }
    visibility_->sync();
    windowFilters_->sync();
    {
        const QSignalBlocker blocker(openAtLogin_);
        openAtLogin_->setChecked(model_.launchesAtLogin());
    }
    const std::optional<ActionError> error = model_.actionError();
    launchError_->setVisible(error.has_value());
    // Only a registration failure belongs under that heading; "Could not open Downloads." does
    // not.
    QString heading;
    if (error && error->action == ActionError::Action::enableLaunchAtLogin)
        heading = tr("Could not enable launch at login: %1");
    else if (error && error->action == ActionError::Action::disableLaunchAtLogin)
        heading = tr("Could not disable launch at login: %1");
    // Three outcomes: no error clears the text, an error without a heading shows its bare reason,
    // and a login error puts the reason in place of the heading's %1.
    launchError_->setText(!error              ? QString()
                          : heading.isEmpty() ? error->reason
                                              : heading.arg(error->reason));
    // pinnedBuilt_ matters for the first call with no pinned applications: the empty list equals
    // the initial shownPaths_, so without the flag rebuildPinned() would be skipped and the empty
    // row container would stay visible.
    if (!pinnedBuilt_ || config.appPaths != shownPaths_)
        rebuildPinned(config.appPaths);
}

// Replaces all rows with one per path, in the given order. The list is remembered first, so the
// next sync() with the same paths does nothing here.
void DockPane::rebuildPinned(const QStringList& paths) {
    pinnedBuilt_ = true;
    shownPaths_ = paths;
    // Rows may be rebuilt from inside one of their own buttons' clicks: delete them later.
    while (QLayoutItem* item = pinnedLayout_->takeAt(0)) {
        // takeAt() hands over the layout item but not the widget, which remains a child of
        // pinnedRows_. Hiding it takes the old row off the screen at once, as deleteLater() acts
        // only when control is back in the event loop.
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        // The item belongs to the caller after takeAt(), and deleting it does not delete the row
        // widget.
        delete item;
    }
    const QColor text = palette().color(QPalette::WindowText);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("pinnedRow"));
        row->setProperty("path", path);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        auto* icon = new QLabel;
        icon->setPixmap(model_.directory().applicationIcon(path).pixmap(22, 22));
        // The fixed size keeps the names aligned even when an icon is missing or comes out smaller
        // than 22 pixels.
        icon->setFixedSize(22, 22);
        h->addWidget(icon);
        // The "not installed" suffix becomes part of appName, so the accessible names of the move
        // buttons below carry it as well.
        const QString appName = model_.isApplicationInstalled(path)
                                    ? model_.applicationName(path)
                                    : tr("%1 (not installed)").arg(model_.applicationName(path));
        auto* name = new QLabel(appName);
        name->setObjectName(QStringLiteral("pinnedName"));
        h->addWidget(name);
        h->addStretch(1);
        auto* up = new QToolButton;
        up->setObjectName(QStringLiteral("pinnedUp"));
        up->setIcon(symbolIcon(Symbol::up, text));
        up->setAccessibleName(tr("Move %1 up").arg(appName));
        // The ends of the list cannot move further. With three paths, row 0 can only go down, row
        // 1 both ways and row 2 only up; a single row has both buttons disabled.
        up->setEnabled(i > 0);
        // path is captured by value, because the reference points into a list that is gone by the
        // time the button is clicked. The handlers name the application by path and not by row
        // number.
        connect(up, &QToolButton::clicked, this,
                [this, path] { model_.movePinnedApplication(path, -1); });
        auto* down = new QToolButton;
        down->setObjectName(QStringLiteral("pinnedDown"));
        down->setIcon(symbolIcon(Symbol::down, text));
        down->setAccessibleName(tr("Move %1 down").arg(appName));
        down->setEnabled(i + 1 < paths.size());
        connect(down, &QToolButton::clicked, this,
                [this, path] { model_.movePinnedApplication(path, 1); });
        auto* remove = new QPushButton(tr("Re&move"));
        remove->setObjectName(QStringLiteral("pinnedRemove"));
        connect(remove, &QPushButton::clicked, this,
                [this, path] { model_.removePinnedApplication(path); });
        h->addWidget(up);
        h->addWidget(down);
        h->addWidget(remove);
        pinnedLayout_->addWidget(row);
    }
    pinnedRows_->setVisible(!paths.isEmpty());
    // By default Qt's tab order follows creation, which would put rebuilt rows after the older Add
    // button. The button before them is looked up by object name, so that name must match the
    // constructor's, and its group must already be in the pane's layout when the first sync()
    // runs.
    placeInTabOrder(findChild<QPushButton*>(QStringLiteral("openSystemDockSettings")), pinnedRows_);
}

} // namespace ovelin
