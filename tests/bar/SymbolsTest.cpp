#include "bar/Symbols.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// Every symbol, from the first to the last in declaration order.
QList<Symbol> allSymbols() {
    QList<Symbol> all;
    for (int i = int(Symbol::home); i <= int(Symbol::gridFilled); ++i)
        all << Symbol(i);
    return all;
}

// Counts covered pixels and checks every covered pixel has the tint's hue.
int coveredInTint(const QImage& image, const QColor& tint) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels less than half opaque, such as the soft rim of a smoothed shape, are neither
            // counted nor compared.
            if (c.alpha() < 128)
                continue;
            ++covered;
            // Only red, green and blue are compared, so a partly transparent pixel of the right
            // hue passes.
            EXPECT_EQ(c.rgb() & 0xFFFFFF, tint.rgb() & 0xFFFFFF) << x << "," << y;
        }
    }
    return covered;
}

QImage fallback(Symbol symbol) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawFallbackSymbol(p, QRectF(0, 0, 32, 32), symbol, Qt::black);
    return image;
}

TEST(SymbolsTest, EverySymbolDrawsTintedAtTheRequestedSize) {
    const QColor tint(255, 0, 0);
    for (Symbol symbol : allSymbols()) {
        SCOPED_TRACE(int(symbol));
        const QPixmap pm = symbolPixmap(symbol, tint, 16, 2.0);
        EXPECT_EQ(pm.size(), QSize(32, 32));
        EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(16, 16));
        EXPECT_GT(coveredInTint(pm.toImage(), tint), 10);
    }
}

TEST(SymbolsTest, EverySymbolHasItsOwnDrawnGlyph) {
    // Two symbols drawing the same glyph means a table entry points at the wrong drawing.
    QList<QImage> glyphs;
    for (Symbol symbol : allSymbols()) {
        SCOPED_TRACE(int(symbol));
        const QImage glyph = fallback(symbol);
        EXPECT_GT(coveredInTint(glyph, Qt::black), 10);
        EXPECT_FALSE(glyphs.contains(glyph));
        glyphs << glyph;
    }
}

TEST(SymbolsTest, WeatherSymbolsTryTheFreedesktopWeatherIcons) {
    EXPECT_EQ(symbolIconNames(Symbol::rain), QStringList{"weather-showers-symbolic"});
    EXPECT_EQ(symbolIconNames(Symbol::home),
              (QStringList{"user-home-symbolic", "go-home-symbolic"}));
    EXPECT_TRUE(symbolIconNames(Symbol::timer).isEmpty()); // no icon means it: drawn
}

TEST(SymbolsTest, ColorValuesConvert) {
    // 0.5 × 255 is 127.5, which rounds up to an alpha of 128.
    EXPECT_EQ(toQColor(ColorValue{1, 2, 3, 0.5}).rgba(), qRgba(1, 2, 3, 128));
    EXPECT_EQ(toQColor(std::nullopt, Qt::white), QColor(Qt::white));
}

} // namespace
} // namespace ovelin
