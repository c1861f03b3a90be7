/*
 * Builds the first-run page and keeps it in step with the model in both directions. User actions
 * call model setters directly, while model signals lead to sync(), which writes the stored values
 * back into the controls. The city and the login choice are the exceptions: the city text lives in
 * the shared CityDraft and the login choice in its check box until startUsingDock() hands both
 * over. Signals such as clicked and activated, which only user actions emit, keep sync() from
 * feeding its own writes back into the model.
 */
#include "settings/SetupWizard.h"

#include "bar/Symbols.h"
#include "services/DockAppModel.h"
#include "settings/SettingsLabels.h"
#include "settings/SettingsView.h"
#include "settings/VisibilityControls.h"
#include "settings/WindowFilterControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ovelin {

SetupWizard::SetupWizard(DockAppModel& model, CityDraft& cityDraft, QWidget* parent)
    : QWidget(parent), model_(model), cityDraft_(cityDraft) {
    setObjectName(QStringLiteral("setupWizard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(20);

    const QColor text = palette().color(QPalette::WindowText);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    auto* sparkles = new QLabel;
    sparkles->setPixmap(symbolPixmap(Symbol::sparkles, text, 20, devicePixelRatioF()));
    auto* headingText = new QLabel(tr("Your Dock is ready to be personalized"));
    QFont headingFont = headingText->font();
    // Scales the platform's own font instead of fixing a size, so the heading follows the user's
    // font settings.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setWeight(QFont::DemiBold);
    headingText->setFont(headingFont);
    heading->addWidget(sparkles);
    heading->addWidget(headingText);
    heading->addStretch(1);
    layout->addLayout(heading);

    auto* intro = new QLabel(tr("Choose the widgets to pin. Calendar, Reminders, "
                                "weather and music widgets may ask for access."));
    intro->setWordWrap(true);
    intro->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(intro);

    // Two columns, filled row by row in declaration order.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    // Running number that gives the cell: the fifth widget has index 4 and lands in row 4 / 2 = 2,
    // column 4 % 2 = 0.
    int index = 0;
    for (DockWidget widget : allDockWidgets) {
        const WidgetLabel label = widgetLabel(widget);
        auto* box = new QCheckBox(label.title);
        box->setObjectName(QStringLiteral("wizardWidget_") + toString(widget));
        box->setIcon(symbolIcon(label.symbol, text));
        connect(box, &QCheckBox::clicked, this,
                [this, widget](bool on) { model_.setWidget(widget, on); });
        // sync() walks this map to tick the boxes, so a box left out of it would never follow the
        // model.
        boxes_.insert(widget, box);
        grid->addWidget(box, index / 2, index % 2, Qt::AlignLeft);
        ++index;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    position_ = new QComboBox;
    position_->setObjectName(QStringLiteral("wizardPosition"));
    position_->setFixedWidth(200);
    // The item order must stay that of allDockPositions, because the handler below uses the item
    // index to look up the position. The string stored as item data serves the opposite way, in
    // sync().
    for (DockPosition position : allDockPositions)
        position_->addItem(positionLabel(position), toString(position));
    connect(position_, &QComboBox::activated, this,
            [this](int i) { model_.setPosition(allDockPositions[std::size_t(i)]); });
    form->addRow(tr("Position"), position_);
    // The prefix gives this copy of the controls its own object names, apart from a copy made
    // without one. Neither control group is connected to the model here; sync() passes changes on
    // to both.
    visibility_ = new VisibilityControls(model_, QStringLiteral("wizard"));
    form->addRow(tr("Visibility"), visibility_);
    windowFilters_ = new WindowFilterControls(model_, QStringLiteral("wizard"));
    //: Form label of the window filters: application windows, not the operating system
    form->addRow(tr("Windows"), windowFilters_);

    city_ = new QLineEdit;
    city_->setObjectName(QStringLiteral("wizardCity"));
    city_->setMaximumWidth(340);
    city_->setMinimumWidth(240);
    city_->setPlaceholderText(tr("Fallback weather city (optional)"));
    // No label beside it: the placeholder says what it is, and so does its accessible name.
    city_->setAccessibleName(tr("Fallback weather city"));
    // The draft is only stored by "Start using Dock".
    connect(city_, &QLineEdit::textEdited, &cityDraft_, &CityDraft::setText);
    // The other direction: text set in the draft from elsewhere appears here. When the change came
    // from typing in this field the texts already match, and skipping setText() then keeps the
    // cursor where it is instead of sending it to the end. setText() does not emit textEdited, so
    // there is no loop.
    connect(&cityDraft_, &CityDraft::changed, this, [this](const QString& t) {
        if (city_->text() != t)
            city_->setText(t);
    });
    form->addRow(city_);
    layout->addLayout(form);

    auto* note = new QLabel(tr("Weather requests send coordinates or the selected city to "
                               "Open-Meteo."));
    QFont caption = note->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    note->setFont(caption);
    note->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(note);
    // Asked here, not assumed: "Start using Dock" registers or removes the login entry as shown.
    openAtLogin_ = new QCheckBox(tr("Open at &login"));
    openAtLogin_->setObjectName(QStringLiteral("wizardOpenAtLogin"));
    // Set once and left alone by sync(), so a choice made here survives changes to other settings
    // on the page.
    openAtLogin_->setChecked(true);
    openAtLogin_->setToolTip(model_.loginProgram());
    layout->addWidget(openAtLogin_);

    layout->addStretch(1);

    // With auto-hide on the new bar leaves after a few seconds: say where to find it again.
    whereItLives_ = new QLabel;
    whereItLives_->setObjectName(QStringLiteral("wizardWhereItLives"));
    whereItLives_->setWordWrap(true);
    layout->addWidget(whereItLives_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    start_ = new QPushButton(tr("&Start using Dock"));
    start_->setObjectName(QStringLiteral("startUsingDock"));
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &SetupWizard::startUsingDock);
    buttons->addWidget(start_);
    layout->addLayout(buttons);

    // The page shows the settings of the selected display, so choosing another display must
    // refresh it just as a changed preference does.
    connect(&model_, &DockAppModel::preferencesChanged, this, &SetupWizard::sync);
    connect(&model_, &DockAppModel::selectedDisplayIDChanged, this, &SetupWizard::sync);
    // Must come after the controls are created, since sync() uses them without null checks. It
    // also gives the page its first values.
    sync();
}

// The city is stored before setup is completed, and the bars are refreshed once both are in the
// model. The signal comes last because its receiver may close the window. The text is read from
// the draft, so it counts even if it was typed in another field that shares the draft.
void SetupWizard::startUsingDock() {
    model_.setManualWeatherCity(cityDraft_.text());
    model_.completeSetup(openAtLogin_->isChecked());
    model_.refreshPanels();
    Q_EMIT started();
}

// The settings window is a plain QWidget, and only a QDialog sends Return to its default button,
// so the page does it itself. A key press arrives here when the focused child has ignored it.
void SetupWizard::keyPressEvent(QKeyEvent* event) {
    // Return is the page's default action, wherever the focus is (text fields pass it on).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button rather than calling startUsingDock(), so a disabled button would
        // also block the key.
        start_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Copies the active display's widgets and position, and the visibility settings, into the
// controls. It may run after each model change, so it must not call a model setter.
void SetupWizard::sync() {
    const DockDisplayPreferences config = model_.activeDisplayPreferences();
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        const QSignalBlocker blocker(it.value());
        it.value()->setChecked(config.widgets.contains(it.key()));
    }
    const QSignalBlocker blocker(position_);
    // Looks the position up by the same string that was stored as item data, which does not depend
    // on the item order.
    position_->setCurrentIndex(position_->findData(toString(config.position)));
    visibility_->sync();
    windowFilters_->sync();
    // Auto-hide comes from the general preferences while the edge comes from the display's own.
    // The hint also shows when the bar hides for overlapping windows, because VisibilityControls
    // turns auto-hide on for that mode too.
    whereItLives_->setVisible(model_.preferences().autoHide);
    // Whole sentences: a language may decline the edge's name.
    switch (config.position) {
    case DockPosition::bottom:
        whereItLives_->setText(tr("Move the pointer to the bottom edge to show the Dock."));
        break;
    case DockPosition::left:
        whereItLives_->setText(tr("Move the pointer to the left edge to show the Dock."));
        break;
    case DockPosition::right:
        whereItLives_->setText(tr("Move the pointer to the right edge to show the Dock."));
        break;
    }
}

} // namespace ovelin
