/*
 * Input widgets that separate showing a value from reporting one. The slider maps integer handle
 * positions to a real range, the colour well paints a swatch and asks for a new colour in a
 * dialog, and the theme button draws its own selection plate. Values pushed in by the owner raise
 * none of the widgets' own change signals, so an owner can refresh them from its stored state
 * without causing another write. The owner also has to push a chosen colour or theme back in
 * before it shows as current.
 */
#include "settings/AppearanceControls.h"

#include "model/Theme.h"
#include "settings/DockThemePreview.h"

#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ovelin {

ContinuousSlider::ContinuousSlider(double minimum, double maximum, QWidget* parent)
    : ContinuousSlider(minimum, maximum, 0, parent) {}

// Position 0 is the minimum and position steps_ the maximum. From 64 to 160 with step 1 there are
// 96 steps, so position 36 stands for 100. A step wider than the range still leaves one step,
// which keeps realValue() from dividing by zero.
ContinuousSlider::ContinuousSlider(double minimum, double maximum, double step, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), minimum_(minimum), maximum_(maximum),
      steps_(step > 0 ? std::max(1, int(std::lround((maximum - minimum) / step)))
                      : continuousSteps) {
    setRange(0, steps_);
    // Without a step an arrow key moves 10 of the 1000 positions, which is 0.008 in a range from
    // 0.2 to 1.0.
    setSingleStep(step > 0 ? 1 : steps_ / 100);
    setPageStep(std::max(1, steps_ / 10));
    setTracking(true);
    connect(this, &QSlider::valueChanged, this,
            [this](int) { Q_EMIT realValueChanged(realValue()); });
}

double ContinuousSlider::realValue() const {
    return minimum_ + (maximum_ - minimum_) * value() / steps_;
}

// The inverse of realValue(): 0.9 in a range from 0.2 to 1.0 is the fraction 0.875, hence position
// 875. A value outside the range shows at the nearer end. The range must not be empty, because its
// width is the divisor.
void ContinuousSlider::showValue(double value) {
    if (isSliderDown())
        return;
    const double fraction = (value - minimum_) / (maximum_ - minimum_);
    // Keeps valueChanged, and with it realValueChanged, from firing for a value the user did not
    // set.
    const QSignalBlocker blocker(this);
    setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * steps_)));
}

void ContinuousSlider::setValueLabel(QLabel* label, Unit unit) {
    valueLabel_ = label;
    unit_ = unit;
    showInLabel();
}

void ContinuousSlider::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    // Runs for values shown with signals blocked too.
    if (change == SliderValueChange)
        showInLabel();
}

void ContinuousSlider::showInLabel() {
    if (!valueLabel_)
        return;
    if (unit_ == Unit::percent)
        valueLabel_->setText(tr("%1 %").arg(std::lround(realValue() * 100)));
    else
        valueLabel_->setText(tr("%1 px").arg(std::lround(realValue())));
}

ColorWell::ColorWell(const QString& accessibleName, QWidget* parent) : QPushButton(parent) {
    setAccessibleName(accessibleName);
    setFixedSize(44, 24);
    connect(this, &QPushButton::clicked, this, &ColorWell::choose);
}

void ColorWell::showColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

// Only an accepted dialog emits colorSelected, so cancelling reports nothing. color_ stays as it
// was even after a choice; the swatch changes when the owner answers colorChosen with showColor().
// open() returns at once, so the dialog has to delete itself on closing.
void ColorWell::choose() {
    auto* dialog = new QColorDialog(color_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(accessibleName());
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QColorDialog::colorSelected, this, &ColorWell::colorChosen);
    dialog->open();
}

void ColorWell::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF swatch = QRectF(rect()).adjusted(6, 5, -6, -5);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(isEnabled() ? color_ : color_.darker(130));
    p.drawRoundedRect(swatch, 3, 3);
}

ThemeButton::ThemeButton(DockTheme theme, QWidget* parent)
    : QAbstractButton(parent), theme_(theme) {
    // Checked stands for "selected", which is what assistive tools read; the pane sets it.
    setCheckable(true);
    setText(displayName(theme));
    setAccessibleName(displayName(theme));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(5);
    layout->addWidget(new DockThemePreview(theme));
    name_ = new QLabel(displayName(theme));
    name_->setAlignment(Qt::AlignCenter);
    // Lets clicks on the name reach the button beneath it.
    name_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(name_);
}

void ThemeButton::setSelected(bool selected) {
    // Has to come before the early return: a click on the selected theme unchecks the button while
    // selected_ is still true, and returning first would leave it unchecked.
    setChecked(selected); // a click may have toggled it
    if (selected_ == selected)
        return;
    selected_ = selected;
    QFont font = name_->font();
    font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    name_->setFont(font);
    update();
}

QSize ThemeButton::sizeHint() const {
    return layout() ? layout()->sizeHint() : QSize(80, 70);
}

void ThemeButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    QColor fill = selected_ ? accent : palette().color(QPalette::Base);
    if (selected_)
        fill.setAlphaF(0.13f);
    QColor stroke = selected_ ? accent : palette().color(QPalette::WindowText);
    if (!selected_)
        stroke.setAlphaF(0.12f);
    // Half a pixel inward, the 1 px outline covers whole pixels and is not cut off at the widget's
    // edge.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(stroke, 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 9, 9);
}

} // namespace ovelin
