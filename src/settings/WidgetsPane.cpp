/*
 * Shows access requests, the pinned widgets and the pomodoro settings, and turns each user action
 * into a call on the model. Four model signals all lead to sync(), which compares the stored state
 * with what was last shown and touches the widget rows and minute fields only where they differ.
 * That comparison protects half-typed text and keyboard focus from unrelated changes. Widget rows
 * are made anew by rebuildWidgets() when the pinned list changes; the other controls live as long
 * as the pane.
 */
#include "settings/WidgetsPane.h"

#include "bar/Symbols.h"
#include "services/DockAppModel.h"
#include "settings/SettingsLabels.h"
#include "settings/TabOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ovelin {

namespace {

// Used for both reading and writing the minutes, so that the text a field shows can be parsed
// again. In an English locale 1440 appears as "1440", and a typed "1,440" is rejected rather than
// read as a number.
QLocale minutesLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

WidgetsPane::WidgetsPane(DockAppModel& model, std::function<void()> onAccessGranted,
                         QWidget* parent)
    : QWidget(parent), model_(model), onAccessGranted_(std::move(onAccessGranted)) {
    setObjectName(QStringLiteral("widgetsPane"));
    auto* layout = new QVBoxLayout(this);

    permissions_ = new QGroupBox(tr("Permissions"));
    permissions_->setObjectName(QStringLiteral("permissions"));
    auto* permissionsLayout = new QVBoxLayout(permissions_);
    calendarAccess_ = new QPushButton(tr("Allow &Calendar access"));
    calendarAccess_->setObjectName(QStringLiteral("allowCalendar"));
    connect(calendarAccess_, &QPushButton::clicked, this,
            [this] { model_.requestEventAccess(EventEntity::event, true, onAccessGranted_); });
    remindersAccess_ = new QPushButton(tr("Allow &Reminders access"));
    remindersAccess_->setObjectName(QStringLiteral("allowReminders"));
    connect(remindersAccess_, &QPushButton::clicked, this,
            [this] { model_.requestEventAccess(EventEntity::reminder, true, onAccessGranted_); });
    permissionsLayout->addWidget(calendarAccess_, 0, Qt::AlignLeft);
    permissionsLayout->addWidget(remindersAccess_, 0, Qt::AlignLeft);
    layout->addWidget(permissions_);

    auto* widgets = new QGroupBox(tr("Pinned widgets"));
    // Starts empty; rebuildWidgets() fills it and later clears it again.
    widgetRows_ = new QVBoxLayout(widgets);
    layout->addWidget(widgets);

    auto* pomodoro = new QGroupBox(tr("Pomodoro"));
    auto* form = new QFormLayout(pomodoro);
    focusMinutes_ = new QLineEdit;
    focusMinutes_->setObjectName(QStringLiteral("focusMinutes"));
    breakMinutes_ = new QLineEdit;
    breakMinutes_->setObjectName(QStringLiteral("breakMinutes"));
    for (QLineEdit* edit : {focusMinutes_, breakMinutes_}) {
        edit->setMaximumWidth(90);
        edit->setAlignment(Qt::AlignRight);
    }
    // editingFinished comes on Return or when the field loses focus, so a number is not clamped
    // while it is still being typed.
    connect(focusMinutes_, &QLineEdit::editingFinished, this,
            [this] { commitMinutes(MinutesField::focus, focusMinutes_); });
    connect(breakMinutes_, &QLineEdit::editingFinished, this,
            [this] { commitMinutes(MinutesField::rest, breakMinutes_); });
    form->addRow(tr("Focus (minutes)"), focusMinutes_);
    form->addRow(tr("Break (minutes)"), breakMinutes_);
    alert_ = new QComboBox;
    alert_->setObjectName(QStringLiteral("alert"));
    // Items follow the order of allAlerts, which the handler below relies on when it turns the
    // item index into an alert.
    for (PomodoroSettings::Alert alert : PomodoroSettings::allAlerts)
        alert_->addItem(alertLabel(alert), toString(alert));
    connect(alert_, &QComboBox::activated, this, [this](int i) {
        const PomodoroSettings::Alert alert = PomodoroSettings::allAlerts[std::size_t(i)];
        model_.updatePomodoroSettings([alert](PomodoroSettings& s) { s.alert = alert; });
    });
    form->addRow(tr("When a session ends"), alert_);
    auto* note = new QLabel(tr(
        "Set each duration from 1 to 1440 minutes. The next session waits for you to press Play. "
        "These settings apply to all displays."));
    note->setWordWrap(true);
    QFont caption = note->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    note->setFont(caption);
    note->setForegroundRole(QPalette::PlaceholderText);
    form->addRow(note);
    layout->addWidget(pomodoro);
    layout->addStretch(1);

    connect(&model_, &DockAppModel::preferencesChanged, this, &WidgetsPane::sync);
    connect(&model_, &DockAppModel::selectedDisplayIDChanged, this, &WidgetsPane::sync);
    // Access can change while the pane is open, and the request buttons have to disappear once
    // they are no longer needed.
    connect(&model_, &DockAppModel::hasCalendarAccessChanged, this, &WidgetsPane::sync);
    connect(&model_, &DockAppModel::hasRemindersAccessChanged, this, &WidgetsPane::sync);
    sync();
}

// Parses the text, stores the clamped number if there is one, then writes the stored value back
// into the field. Empty text or "abc" fails to parse, so the model is left alone and the old value
// returns.
void WidgetsPane::commitMinutes(MinutesField field, QLineEdit* edit) {
    bool ok = false;
    const qlonglong n = minutesLocale().toLongLong(edit->text().trimmed(), &ok);
    if (ok) {
        // 0 and -5 become 1, and 2000 becomes 1440.
        const std::int64_t minutes = std::clamp<std::int64_t>(n, 1, 1440);
        model_.updatePomodoroSettings([field, minutes](PomodoroSettings& s) {
            (field == MinutesField::focus ? s.focusMinutes : s.breakMinutes) = minutes;
        });
    }
    // Whatever was typed, the field shows the stored value again.
    const PomodoroSettings stored = model_.preferences().effectivePomodoroSettings();
    // sync() cannot be relied on for this. If 1440 is stored and the user types 2000, the clamped
    // value equals the stored one, so sync() sees no difference and would leave "2000" in the
    // field.
    edit->setText(minutesLocale().toString(
        qlonglong(field == MinutesField::focus ? stored.focusMinutes : stored.breakMinutes)));
}

void WidgetsPane::sync() {
    const bool calendar = model_.hasCalendarAccess();
    const bool reminders = model_.hasRemindersAccess();
    // The group goes away only when both kinds of access are granted; until then it shows just the
    // buttons still needed.
    permissions_->setVisible(!calendar || !reminders);
    calendarAccess_->setVisible(!calendar);
    remindersAccess_->setVisible(!reminders);

    const QList<DockWidget> enabled = model_.activeDisplayPreferences().widgets;
    // The list comparison includes the order, so moving a widget rebuilds the rows as well. The
    // flag covers the first run: shownWidgets_ starts empty, and a display with no pinned widgets
    // would otherwise compare equal and get no rows at all.
    if (!widgetsBuilt_ || enabled != shownWidgets_)
        rebuildWidgets(enabled);

    // Fields are rewritten only when the stored value changed, so that other changes (the
    // pomodoro session is saved while it runs) never overwrite what the user is typing.
    const PomodoroSettings settings = model_.preferences().effectivePomodoroSettings();
    const QLocale locale = minutesLocale();
    // shownPomodoro_ is empty on the first run, which forces both fields to be filled. Later, with
    // 25 stored and "3" typed so far, a save that leaves focusMinutes at 25 does not touch the
    // field.
    if (!shownPomodoro_ || shownPomodoro_->focusMinutes != settings.focusMinutes)
        focusMinutes_->setText(locale.toString(qlonglong(settings.focusMinutes)));
    if (!shownPomodoro_ || shownPomodoro_->breakMinutes != settings.breakMinutes)
        breakMinutes_->setText(locale.toString(qlonglong(settings.breakMinutes)));
    // Must follow both comparisons, which need the previously shown values.
    shownPomodoro_ = settings;
    const QSignalBlocker blocker(alert_);
    alert_->setCurrentIndex(alert_->findData(toString(settings.alert)));
}

void WidgetsPane::rebuildWidgets(const QList<DockWidget>& enabled) {
    widgetsBuilt_ = true;
    shownWidgets_ = enabled;
    // Rows may be rebuilt from inside one of their own controls' signals: delete them later.
    while (QLayoutItem* item = widgetRows_->takeAt(0)) {
        // takeAt() hands over the layout item but not the widget in it, so the two are disposed of
        // separately.
        if (QWidget* row = item->widget()) {
            // Deletion waits for the event loop, so the old row is hidden now. Otherwise it would
            // stay on screen beside the new rows, and placeInTabOrder() would link its controls
            // into the Tab chain.
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    const QColor text = palette().color(QPalette::WindowText);
    for (DockWidget widget : orderedWidgets(enabled)) {
        const WidgetLabel label = widgetLabel(widget);
        // Position in the pinned list, or -1 for a widget that is not pinned. It decides the tick,
        // whether the row has arrows and which of them work.
        const qsizetype index = enabled.indexOf(widget);
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("widgetRow_") + toString(widget));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        auto* toggle = new QCheckBox(label.title);
        toggle->setObjectName(QStringLiteral("toggle"));
        toggle->setIcon(symbolIcon(label.symbol, text));
        toggle->setChecked(index >= 0);
        connect(toggle, &QCheckBox::clicked, this,
                [this, widget](bool on) { model_.setWidget(widget, on); });
        h->addWidget(toggle);
        h->addStretch(1);
        if (index >= 0) {
            auto* up = new QToolButton;
            up->setObjectName(QStringLiteral("up"));
            up->setIcon(symbolIcon(Symbol::up, text));
            up->setAccessibleName(tr("Move %1 up").arg(label.title));
            up->setToolTip(up->accessibleName());
            // With three pinned widgets, index 0 cannot move up and index 2 cannot move down; a
            // single pinned widget has both arrows disabled.
            up->setEnabled(index > 0);
            // The lambda keeps the widget rather than its index, and the model works out the move
            // from the offset: -1 towards the front, 1 towards the end.
            connect(up, &QToolButton::clicked, this,
                    [this, widget] { model_.moveWidget(widget, -1); });
            auto* down = new QToolButton;
            down->setObjectName(QStringLiteral("down"));
            down->setIcon(symbolIcon(Symbol::down, text));
            down->setAccessibleName(tr("Move %1 down").arg(label.title));
            down->setToolTip(down->accessibleName());
            down->setEnabled(index < enabled.size() - 1);
            connect(down, &QToolButton::clicked, this,
                    [this, widget] { model_.moveWidget(widget, 1); });
            h->addWidget(up);
            h->addWidget(down);
        }
        widgetRows_->addWidget(row);
    }
    // Even on the first build the rows are created after the pomodoro fields, so without this Tab
    // would reach them last. The layout's parent widget is the "Pinned widgets" group box, which
    // holds the rows.
    placeInTabOrder(remindersAccess_, widgetRows_->parentWidget());
}

} // namespace ovelin
