/*
 * Builds the form for one display's look and keeps it in step with the model in a loop. A control
 * hands the user's change to the model, the model's change signals run sync(), and sync() shows
 * the stored values again. The loop ends there because the controls do not report values that are
 * shown to them. The city takes another path: typing goes into the shared draft, and only Save or
 * Enter passes the draft on to the model.
 */
#include "settings/AppearancePane.h"

#include "bar/Symbols.h"
#include "model/Theme.h"
#include "services/DockAppModel.h"
#include "settings/AppearanceControls.h"
#include "settings/SettingsLabels.h"
#include "settings/SettingsView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ovelin {

namespace {

// Small print at 85 % of the normal size, so 10 pt becomes 8.5 pt. Using a palette role instead of
// a fixed colour lets the text follow a change of the system's colours.
QLabel* captionLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QFont caption = label->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    label->setFont(caption);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// Connects the controls before they hold stored values. That writes nothing back, since the
// closing sync() fills them without their signals. sync() leaves the city field alone; its text
// follows the draft.
AppearancePane::AppearancePane(DockAppModel& model, CityDraft& cityDraft, QWidget* parent)
    : QWidget(parent), model_(model), cityDraft_(cityDraft) {
    setObjectName(QStringLiteral("appearancePane"));
    auto* layout = new QVBoxLayout(this);

    auto* themes = new QGroupBox(tr("Themes"));
    auto* themesLayout = new QVBoxLayout(themes);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (DockTheme theme : allDockThemes) {
        auto* button = new ThemeButton(theme);
        button->setObjectName(QStringLiteral("theme_") + toString(theme));
        // Listens to clicked rather than toggled, because setSelected() changes the checked state
        // from sync() and must not apply a theme. The theme is captured by value since the loop
        // variable is gone by the time of a click.
        connect(button, &ThemeButton::clicked, this, [this, theme] {
            // Choosing a theme, even the current one, rewrites the display's three colours.
            const Palette& pal = ovelin::palette(theme);
            model_.updateActiveDisplay([&](DockDisplayPreferences& d) {
                d.theme = theme;
                d.tintHex = QString::fromLatin1(pal.tint);
                d.backgroundHex = QString::fromLatin1(pal.background);
                d.backgroundOpacity = pal.opacity;
            });
            // Called directly so that the highlight is right even if choosing the current theme
            // leads to no change signal.
            sync(); // the click toggled the button; the model decides what is selected
        });
        themes_ << button;
        row->addWidget(button, 1);
    }
    themesLayout->addLayout(row);
    themesLayout->addWidget(captionLabel(
        tr("Choosing a theme applies its default colors to this display. Fine-tune them below.")));
    layout->addWidget(themes);

    auto* bar = new QGroupBox(tr("Bar"));
    auto* barForm = new QFormLayout(bar);
    // Sizes move in whole pixels.
    barSize_ = new ContinuousSlider(64, 160, 1);
    barSize_->setObjectName(QStringLiteral("barSize"));
    iconSize_ = new ContinuousSlider(28, 80, 1);
    iconSize_->setObjectName(QStringLiteral("iconSize"));
    // No step here: 1000 positions across 0.8 make each one worth 0.0008, fine enough for a smooth
    // fade while dragging.
    opacity_ = new ContinuousSlider(0.2, 1.0);
    opacity_->setObjectName(QStringLiteral("backgroundOpacity"));
    connect(barSize_, &ContinuousSlider::realValueChanged, this,
            [this](double v) { model_.setBarSize(v); });
    connect(iconSize_, &ContinuousSlider::realValueChanged, this,
            [this](double v) { model_.setIconSize(v); });
    connect(opacity_, &ContinuousSlider::realValueChanged, this,
            [this](double v) { model_.setBackgroundOpacity(v); });
    // A slider with its value beside it.
    // Its label names it for screen readers and carries the keyboard mnemonic.
    auto withValue = [barForm](ContinuousSlider* slider, const QString& title, const QString& name,
                               ContinuousSlider::Unit unit = ContinuousSlider::Unit::pixels) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto* value = new QLabel;
        value->setObjectName(name);
        // Reserves room for three digits, so the slider beside it does not change its length when
        // the value goes from 99 to 100.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000 px")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        slider->setValueLabel(value, unit);
        h->addWidget(slider, 1);
        h->addWidget(value);
        auto* label = new QLabel(title);
        // The form row holds a plain container, not the slider itself, so the label has to be tied
        // to the slider by hand for its mnemonic to move the focus there.
        label->setBuddy(slider);
        // Works on a copy, since remove() edits in place and the label needs its marker: "&Bar
        // size" is read out as "Bar size".
        slider->setAccessibleName(QString(title).remove(u'&'));
        barForm->addRow(label, row);
    };
    withValue(barSize_, tr("&Bar size"), QStringLiteral("barSizeValue"));
    withValue(iconSize_, tr("&Icon size"), QStringLiteral("iconSizeValue"));
    withValue(opacity_, tr("Background &opacity"), QStringLiteral("backgroundOpacityValue"),
              ContinuousSlider::Unit::percent);
    layout->addWidget(bar);

    auto* colors = new QGroupBox(tr("Colors"));
    auto* colorsForm = new QFormLayout(colors);
    tint_ = new ColorWell(tr("Text and icon tint"));
    tint_->setObjectName(QStringLiteral("tintWell"));
    background_ = new ColorWell(tr("Background"));
    background_->setObjectName(QStringLiteral("backgroundWell"));
    connect(tint_, &ColorWell::colorChosen, this,
            [this](const QColor& c) { storeColor(ColorField::tint, c); });
    connect(background_, &ColorWell::colorChosen, this,
            [this](const QColor& c) { storeColor(ColorField::background, c); });
    colorsForm->addRow(tr("Text and icon tint"), tint_);
    colorsForm->addRow(tr("Background"), background_);
    layout->addWidget(colors);

    auto* weather = new QGroupBox(tr("Weather"));
    auto* weatherRow = new QHBoxLayout(weather);
    city_ = new QLineEdit;
    city_->setObjectName(QStringLiteral("city"));
    city_->setPlaceholderText(tr("Fallback weather city"));
    auto* save = new QPushButton(tr("&Save"));
    save->setObjectName(QStringLiteral("saveCity"));
    // Stores the draft's text, not the field's, so the draft stays the single source of what gets
    // saved.
    auto commit = [this] { model_.setManualWeatherCity(cityDraft_.text()); };
    // textEdited fires for the user's typing but not for setText(), so text arriving from the
    // draft is not sent back to it.
    connect(city_, &QLineEdit::textEdited, &cityDraft_, &CityDraft::setText);
    connect(&cityDraft_, &CityDraft::changed, this, [this](const QString& t) {
        // setText() moves the cursor to the end. Without this check, a keystroke in the middle of
        // the name that the draft reports back would throw the cursor out of place.
        if (city_->text() != t)
            city_->setText(t);
    });
    connect(city_, &QLineEdit::returnPressed, this, commit);
    connect(save, &QPushButton::clicked, this, commit);
    weatherRow->addWidget(new QLabel(tr("Fallback weather city")));
    weatherRow->addWidget(city_, 1);
    weatherRow->addWidget(save);
    layout->addWidget(weather);
    layout->addStretch(1);

    // Switching to another display changes which preferences are shown without editing them, so it
    // needs its own connection.
    connect(&model_, &DockAppModel::preferencesChanged, this, &AppearancePane::sync);
    connect(&model_, &DockAppModel::selectedDisplayIDChanged, this, &AppearancePane::sync);
    sync();
}

// Changes one colour and leaves the stored theme as it is, so the theme stays highlighted with its
// colours adjusted. The well itself is repainted through sync().
void AppearancePane::storeColor(ColorField field, const QColor& color) {
    const QString hex = colorHex(color);
    if (hex.isEmpty())
        return; // not convertible to RGB: ignored
    model_.updateActiveDisplay([&](DockDisplayPreferences& d) {
        (field == ColorField::tint ? d.tintHex : d.backgroundHex) = hex;
    });
}

// Copies the stored preferences into the controls and never writes to the model. A display without
// a stored theme shows graphite as selected. A size beyond a slider's range, such as 200 for the
// bar, shows at the end of the range while the stored number stays untouched.
void AppearancePane::sync() {
    const DockDisplayPreferences config = model_.activeDisplayPreferences();
    const DockTheme selected = config.theme.value_or(DockTheme::graphite);
    for (ThemeButton* button : themes_)
        button->setSelected(button->theme() == selected);
    barSize_->showValue(config.barSize);
    iconSize_->showValue(config.iconSize);
    opacity_->showValue(config.backgroundOpacity);
    const bool orbit = config.theme == DockTheme::orbit;
    // With orbit, opacity and background cannot be edited, but they still show their stored
    // values; the tint stays editable.
    opacity_->setEnabled(!orbit);
    background_->setEnabled(!orbit);
    tint_->showColor(toQColor(parseHexColor(config.tintHex, 1), Qt::white));
    background_->showColor(toQColor(parseHexColor(config.backgroundHex, 1), Qt::white));
}

} // namespace ovelin
