#pragma once

#include "model/DockPreferences.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

class QLabel;

namespace ovelin {

// A horizontal slider over a real-valued range. Without a step it has 1000 positions across the
// range, so that dragging reports (almost) every value in between; with one (1 for pixel sizes)
// every position is a whole step, so any value can be set again after a move.
class ContinuousSlider : public QSlider {
    Q_OBJECT
public:
    ContinuousSlider(double minimum, double maximum, QWidget* parent = nullptr);
    ContinuousSlider(double minimum, double maximum, double step, QWidget* parent = nullptr);

    double realValue() const;
    // Shows a value without reporting it; ignored while the user drags the handle.
    void showValue(double value);
    enum class Unit { pixels, percent };
    // A label that shows the value, whatever moved the handle: whole pixels ("48 px") or a
    // fraction as a whole percentage ("90 %").
    void setValueLabel(QLabel* label, Unit unit = Unit::pixels);

Q_SIGNALS:
    void realValueChanged(double value);

protected:
    void sliderChange(SliderChange change) override;

private:
    void showInLabel();

    static constexpr int continuousSteps = 1000;
    double minimum_;
    double maximum_;
    int steps_;
    QPointer<QLabel> valueLabel_;
    Unit unit_ = Unit::pixels;
};

// A colour swatch button that opens a colour dialog offering opacity; reports the chosen colour.
class ColorWell : public QPushButton {
    Q_OBJECT
public:
    explicit ColorWell(const QString& accessibleName, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void showColor(const QColor& color);
    // Opens the colour dialog (window-modal, not blocking).
    void choose();

Q_SIGNALS:
    void colorChosen(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::white;
};

// One theme's button: its preview and name on a rounded plate, highlighted when selected.
class ThemeButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ThemeButton(DockTheme theme, QWidget* parent = nullptr);

    DockTheme theme() const { return theme_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockTheme theme_;
    bool selected_ = false;
    QLabel* name_;
};

} // namespace ovelin
