#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;

namespace ovelin {

class CityDraft;
class ColorWell;
class ContinuousSlider;
class DockAppModel;
class ThemeButton;

// Theme, sizes, colours and opacity of the selected display's bar, and the global fallback
// weather city. Every change goes through the model at once. Main thread only.
class AppearancePane : public QWidget {
    Q_OBJECT
public:
    AppearancePane(DockAppModel& model, CityDraft& cityDraft, QWidget* parent = nullptr);

private:
    enum class ColorField { tint, background };
    void sync();
    void storeColor(ColorField field, const QColor& color);

    DockAppModel& model_;
    CityDraft& cityDraft_;
    QList<ThemeButton*> themes_;
    ContinuousSlider* barSize_;
    ContinuousSlider* iconSize_;
    ContinuousSlider* opacity_;
    ColorWell* tint_;
    ColorWell* background_;
    QLineEdit* city_;
};

} // namespace ovelin
