#include "bar/ThemeRail.h"
#include "model/Theme.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

QImage rail(const DockDisplayPreferences& config) {
    QImage image(200, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintThemeRail(p, QRectF(0, 0, 200, 80), config);
    return image;
}

DockDisplayPreferences config(std::optional<DockTheme> theme, const char* background,
                              double opacity, const char* tint = "E8ECF4") {
    DockDisplayPreferences c;
    c.theme = theme;
    c.backgroundHex = QString::fromLatin1(background);
    c.backgroundOpacity = opacity;
    c.tintHex = QString::fromLatin1(tint);
    return c;
}

TEST(ThemeRailTest, FillUsesTheConfigurationOrTheDarkFallback) {
    EXPECT_EQ(rail(config(std::nullopt, "FF0000", 1)).pixelColor(100, 40).rgba(),
              qRgba(255, 0, 0, 255));
    // Not a colour: 0.1, 0.12, 0.16 at the configured opacity.
    const QColor fallback = rail(config(DockTheme::graphite, "nope", 0.5)).pixelColor(100, 40);
    EXPECT_NEAR(fallback.red(), 26, 2);
    EXPECT_NEAR(fallback.green(), 31, 2);
    EXPECT_NEAR(fallback.blue(), 41, 2);
    EXPECT_NEAR(fallback.alpha(), 128, 1);
}

TEST(ThemeRailTest, SheenOnlyForThemesThatHaveOne) {
    // Lagoon has a sheen: lighter at the top than at the bottom; graphite has none.
    const QImage lagoon = rail(config(DockTheme::lagoon, "000000", 1));
    EXPECT_GT(lagoon.pixelColor(100, 5).red(), lagoon.pixelColor(100, 75).red() + 20);
    const QImage graphite = rail(config(DockTheme::graphite, "000000", 1));
    EXPECT_EQ(graphite.pixelColor(100, 5), graphite.pixelColor(100, 75));
}

TEST(ThemeRailTest, BorderFollowsTintForGraphiteAndSurvivesZeroOpacity) {
    const QImage red = rail(config(DockTheme::graphite, "000000", 0, "FF0000"));
    EXPECT_EQ(red.pixelColor(100, 40).alpha(), 0); // the fill is invisible
    const QColor edge = red.pixelColor(0, 40);     // the leading edge is still drawn
    EXPECT_GT(edge.alpha(), 0);
    EXPECT_GT(edge.red(), 200);
    EXPECT_LT(edge.green(), 30);
    // Other themes use their own edge colour, whatever the tint.
    const QColor lagoon = rail(config(DockTheme::lagoon, "000000", 0, "FF0000")).pixelColor(0, 40);
    EXPECT_LT(lagoon.red(), lagoon.green());
}

TEST(ThemeRailTest, LightPlateKeepsAVisibleEdgeAllRoundOnAWhiteWallpaper) {
    const DockDisplayPreferences porcelain =
        config(DockTheme::porcelain, palette(DockTheme::porcelain).background, 1);
    QImage onWhite(200, 80, QImage::Format_ARGB32_Premultiplied);
    onWhite.fill(Qt::white);
    QPainter p(&onWhite);
    paintThemeRail(p, QRectF(0, 0, 200, 80), porcelain);
    p.end();
    // Where the gradient edge is faintest (the middle of each side) it still stands out.
    for (QPoint at : {QPoint(100, 0), QPoint(100, 79), QPoint(0, 40), QPoint(199, 40)}) {
        SCOPED_TRACE(at.x() * 1000 + at.y());
        EXPECT_LT(onWhite.pixelColor(at).lightnessF(), 0.8);
    }
}

TEST(ThemeRailTest, FloatingThemeDrawsNothing) {
    const QImage orbit = rail(config(DockTheme::orbit, "FFFFFF", 1));
    for (QPoint p : {QPoint(0, 40), QPoint(100, 40), QPoint(100, 5)})
        EXPECT_EQ(orbit.pixelColor(p).alpha(), 0);
}

} // namespace
} // namespace ovelin
