/*
 * Checks that the symbol names listed here are known, draw in the requested tint and size, and
 * have a fallback drawing of their own. The same list feeds two routes: symbolPixmap() as a caller
 * would use it, and drawFallbackSymbol() directly through fallback(). Both results go through
 * coveredInTint(), which counts solid pixels and checks their colour in one pass. A last test
 * covers the conversion of optional colour values to QColor.
 */
#include "bar/Symbols.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

const char* const kSymbols[] = {"house",
                                "arrow.down.to.line",
                                "trash",
                                "arrow.up",
                                "arrow.down",
                                "arrow.counterclockwise",
                                "play.fill",
                                "pause.fill",
                                "backward.fill",
                                "forward.fill",
                                "music.note",
                                "calendar",
                                "checklist",
                                "sun.max.fill",
                                "cloud.sun.fill",
                                "cloud.sun",
                                "cloud.fill",
                                "cloud.fog.fill",
                                "cloud.drizzle.fill",
                                "cloud.rain.fill",
                                "cloud.snow.fill",
                                "cloud.bolt.rain.fill",
                                "cup.and.saucer.fill",
                                "timer",
                                "waveform.path.ecg",
                                "dock.rectangle",
                                "sparkles",
                                "gearshape",
                                "paintpalette",
                                "square.grid.2x2",
                                "square.grid.2x2.fill"};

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

QImage fallback(const QString& symbol) {
    // The image must start transparent, or the background would count as covered.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawFallbackSymbol(p, QRectF(0, 0, 32, 32), symbol, Qt::black);
    return image;
}

TEST(SymbolsTest, EverySymbolDrawsTintedAtTheRequestedSize) {
    const QColor tint(255, 0, 0);
    for (const char* name : kSymbols) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isKnownSymbol(QString::fromLatin1(name)));
        const QPixmap pm = symbolPixmap(QString::fromLatin1(name), tint, 16, 2.0);
        // 16 logical units at a ratio of 2.0 make 32 device pixels a side, while the logical size
        // stays 16.
        EXPECT_EQ(pm.size(), QSize(32, 32));
        EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(16, 16));
        EXPECT_GT(coveredInTint(pm.toImage(), tint), 10);
    }
}

TEST(SymbolsTest, EveryKnownSymbolHasItsOwnDrawnGlyph) {
    // Unknown names get the generic glyph; a known one falling through to it is a missing glyph.
    const QImage generic = fallback(QStringLiteral("no.such.symbol"));
    for (const char* name : kSymbols) {
        SCOPED_TRACE(name);
        const QImage glyph = fallback(QString::fromLatin1(name));
        // QImage compares pixel contents, so one differing pixel is enough.
        EXPECT_NE(glyph, generic);
        EXPECT_GT(coveredInTint(glyph, Qt::black), 10);
    }
    EXPECT_FALSE(isKnownSymbol(QStringLiteral("no.such.symbol")));
    EXPECT_TRUE(symbolIconNames(QStringLiteral("no.such.symbol")).isEmpty());
}

TEST(SymbolsTest, ColorValuesConvert) {
    // 0.5 × 255 is 127.5, which rounds up to an alpha of 128.
    EXPECT_EQ(toQColor(ColorValue{1, 2, 3, 0.5}).rgba(), qRgba(1, 2, 3, 128));
    EXPECT_EQ(toQColor(std::nullopt, Qt::white), QColor(Qt::white));
}

} // namespace
} // namespace ovelin
