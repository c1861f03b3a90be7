#pragma once

#include "model/DockPreferences.h"

#include <QWidget>

namespace ovelin {

// A miniature bar in a theme's own look: three chips on the theme's plate, whatever the
// selected display uses. Drawn only; takes no input and is hidden from accessibility.
class DockThemePreview : public QWidget {
    Q_OBJECT
public:
    explicit DockThemePreview(DockTheme theme, QWidget* parent = nullptr);

    DockTheme theme() const { return theme_; }
    QSize sizeHint() const override { return {80, 40}; }
    QSize minimumSizeHint() const override { return {72, 40}; }

    // The configuration the plate is drawn from: a new display given the theme's palette.
    static DockDisplayPreferences sampleConfiguration(DockTheme theme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DockTheme theme_;
};

} // namespace ovelin
