/*
 * Pins down the dock's look and geometry as plain numbers, with no window involved. The theme
 * tests cover the palette lookup and the parsing of colour text. The bar tests fill a
 * DockDisplayPreferences, build a DockBarMetrics from it and read sizes, lengths and scales back,
 * so changing a default preference shifts many expected values at once.
 */
#include "model/BarMetrics.h"
#include "model/Theme.h"

#include <gtest/gtest.h>

using namespace ovelin;

TEST(Theme, PalettesAndAbsentThemeFallback) {
    // Compares addresses: no theme must yield the very same palette object as graphite, not merely
    // an equal one.
    EXPECT_EQ(&palette(std::nullopt), &palette(DockTheme::graphite));
    // A new display looks like graphite although it has no theme.
    const DockDisplayPreferences d;
    EXPECT_EQ(d.backgroundHex, palette(DockTheme::graphite).background);
    EXPECT_EQ(d.tintHex, palette(DockTheme::graphite).tint);
    EXPECT_DOUBLE_EQ(d.backgroundOpacity, palette(DockTheme::graphite).opacity);

    const Palette& porcelain = palette(DockTheme::porcelain);
    EXPECT_STREQ(porcelain.background, "F3EDE2");
    EXPECT_STREQ(porcelain.tint, "43382E");
    EXPECT_DOUBLE_EQ(porcelain.opacity, 1.0);
    EXPECT_DOUBLE_EQ(porcelain.corner, 14);
    EXPECT_DOUBLE_EQ(palette(DockTheme::lagoon).sheen, 0.22);
    // A count of one together with orbit being floating proves that no other theme floats.
    int floating = 0;
    for (DockTheme t : allDockThemes)
        floating += palette(t).floating ? 1 : 0;
    EXPECT_EQ(floating, 1);
    EXPECT_TRUE(palette(DockTheme::orbit).floating);
    EXPECT_EQ(displayName(DockTheme::nocturne), "Nocturne");
}

TEST(Theme, HexColourParsing) {
    struct Case {
        QString text;
        std::optional<ColorValue> expected;
    };
    const ColorValue base{0x25, 0x29, 0x36, 1};
    const Case cases[] = {
        {"252936", base},
        {"#252936", base},
        {"  #252936\n", base},
        {"e8ecf4", ColorValue{0xE8, 0xEC, 0xF4, 1}},
        {"FFF", ColorValue{0x00, 0x0F, 0xFF, 1}}, // no shorthand
        {"FF252936", base},                       // only the lowest 24 bits
        {"00000000000000000000252936", base},     // leading zeros still fit
        {"\u00B7252936\u3002", base},             // punctuation of other scripts
        {"", std::nullopt},
        {"#", std::nullopt},
        {"   ", std::nullopt},
        {"25G936", std::nullopt},
        {"25 29 36", std::nullopt},
        {"0x252936", std::nullopt},
        {"1FFFFFFFFFFFFFFFF", std::nullopt}, // more than 64 bits
        {"\u00E9252936", std::nullopt},      // a letter is not trimmed
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseHexColor(c.text, 1), c.expected) << c.text.toStdString();

    // Opacity is clamped to 0..1.
    EXPECT_DOUBLE_EQ(parseHexColor(u"252936", 1.5)->alpha, 1);
    EXPECT_DOUBLE_EQ(parseHexColor(u"252936", -0.3)->alpha, 0);
    EXPECT_DOUBLE_EQ(parseHexColor(u"252936", 0.4)->alpha, 0.4);
    EXPECT_EQ(hexString(0xE8, 0x0C, 0xF4), "E80CF4");
}

TEST(BarMetrics, DefaultBottomBar) {
    const DockBarMetrics m{DockDisplayPreferences()};
    EXPECT_DOUBLE_EQ(m.effectiveIconSize(), 48);
    // Tile length is the 48 icon plus 8, and the pitch adds a gap of 6: 56 + 6 = 62.
    EXPECT_DOUBLE_EQ(m.appTileLength(), 56);
    EXPECT_DOUBLE_EQ(m.tilePitch(), 62);
    EXPECT_DOUBLE_EQ(m.magnificationRoom(), 71);
    EXPECT_DOUBLE_EQ(m.largestScale(), 1.38);
    EXPECT_DOUBLE_EQ(m.widgetThickness(), 58);
    // Widgets fill a taller bar with the same margins, and a thin one down to 16 short of it.
    for (const auto& [size, thickness] : {std::pair{64.0, 48.0}, {100.0, 72.0}, {160.0, 132.0}}) {
        DockDisplayPreferences d;
        d.barSize = size;
        EXPECT_DOUBLE_EQ(DockBarMetrics(d).widgetThickness(), thickness) << size;
    }
    // Nothing in the strip: one separator, between the widgets and the shortcuts.
    EXPECT_DOUBLE_EQ(m.length(0), 1097);
    // The first app adds its tile (56) and gap (6), plus a second separator (1) with its own gap
    // (6).
    EXPECT_DOUBLE_EQ(m.length(1), 1097 + 56 + 6 + 6 + 1);
    // The largest icon (66.24) keeps its bottom border where the 48-pixel icon rests: lifted by
    // half its growth, past the canvas (71) it would otherwise stay inside.
    const LiftOffset lift = m.iconLift(1.38);
    EXPECT_DOUBLE_EQ(lift.width, 0);
    // Half the growth is (66.24 - 48) / 2 = 9.12; a negative height moves the icon up.
    EXPECT_NEAR(lift.height, -9.12, 1e-9);

    DockDisplayPreferences noWidgets;
    noWidgets.widgets.clear();
    // Without widgets the fixed part is 144, the sum in the next check. Three apps add 3 * 62, and
    // their separator and its gap add 7: 337.
    EXPECT_DOUBLE_EQ(DockBarMetrics(noWidgets).length(3), 337);
    EXPECT_DOUBLE_EQ(DockBarMetrics(noWidgets).length(0), 2 * 6 + 108 + 24);
}

TEST(BarMetrics, VerticalBarLimitedByItsThickness) {
    DockDisplayPreferences d;
    d.position = DockPosition::left;
    d.iconSize = 64;
    d.barSize = 72;
    const DockBarMetrics m{d};
    // The thickness wins over the wish for 64: 72 - 24 = 48.
    EXPECT_DOUBLE_EQ(m.effectiveIconSize(), 48);
    EXPECT_DOUBLE_EQ(m.appTileLength(), 60);
    EXPECT_DOUBLE_EQ(m.tilePitch(), 66);
    EXPECT_DOUBLE_EQ(m.magnificationRoom(), 64);
    // The scale is the smaller of 1.38 and room divided by icon size. Here 64 / 48 = 1.33 is the
    // limit, while the default bar has 71 / 48 = 1.48 and keeps 1.38.
    EXPECT_NEAR(m.largestScale(), 64.0 / 48.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.widgetThickness(), 56);
    EXPECT_GT(m.iconLift(1.2).width, 0); // left bar lifts to the right
    d.position = DockPosition::right;
    EXPECT_LT(DockBarMetrics(d).iconLift(1.2).width, 0);
}

TEST(BarMetrics, WidgetLengths) {
    DockDisplayPreferences d;
    // Both arrays follow the order of allDockWidgets and need one entry for each widget, so a new
    // or moved widget must be matched here.
    const double bottom[] = {150, 210, 210, 124, 150, 116, 160};
    const double vertical[] = {94, 94, 94, 72, 94, 88, 94};
    for (std::size_t i = 0; i < allDockWidgets.size(); ++i) {
        d.position = DockPosition::bottom;
        EXPECT_DOUBLE_EQ(DockBarMetrics(d).widgetLength(allDockWidgets[i]), bottom[i]);
        d.position = DockPosition::right;
        EXPECT_DOUBLE_EQ(DockBarMetrics(d).widgetLength(allDockWidgets[i]), vertical[i]);
    }
    // Duplicates count each time.
    d.position = DockPosition::bottom;
    d.widgets = {DockWidget::timer, DockWidget::timer};
    // Five gaps, two timers of 116 each and one separator, plus the same 108 and 24 as in a bar
    // without widgets.
    EXPECT_DOUBLE_EQ(DockBarMetrics(d).length(0), 5 * 6 + 108 + 232 + 1 + 24);
}

TEST(BarMetrics, MagnificationFollowsDistance) {
    const DockBarMetrics m{DockDisplayPreferences()};
    EXPECT_DOUBLE_EQ(m.distance(28, 0), 0);
    // Distance is counted in pitches from a tile's centre. Tile 0 is centred at 28 and tile 1 at
    // 90, so 59 lies 31 from both: 31 / 62 = 0.5.
    EXPECT_DOUBLE_EQ(m.distance(59, 0), 0.5);
    EXPECT_DOUBLE_EQ(m.distance(59, 1), 0.5);

    // The values fit 1 + 0.38 * t * t * (3 - 2t) with t = 1 - d / 1.65. For d = 0.5, t is 0.697
    // and the scale 1.2965; from 1.65 on there is no growth.
    const std::pair<double, double> scales[] = {{0, 1.38},     {0.5, 1.2965}, {1, 1.1305},
                                                {1.5, 1.0089}, {1.65, 1},     {3, 1}};
    for (auto [d, scale] : scales)
        EXPECT_NEAR(m.magnification(d, false), scale, 5e-5) << d;
    EXPECT_DOUBLE_EQ(m.magnification(std::nullopt, false), 1);
    EXPECT_DOUBLE_EQ(m.magnification(0, true), 1);

    EXPECT_DOUBLE_EQ(DockBarMetrics::emphasis(0), 1);
    // Emphasis falls linearly as 1 - 2d and reaches 0 half a pitch away.
    EXPECT_DOUBLE_EQ(DockBarMetrics::emphasis(0.25), 0.5);
    EXPECT_DOUBLE_EQ(DockBarMetrics::emphasis(0.5), 0);
    EXPECT_DOUBLE_EQ(DockBarMetrics::emphasis(std::nullopt), 0);

    // NaN fails every ordered comparison, so it needs its own case besides scales that don't grow.
    for (double s : {1.0, 0.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(m.iconLift(s), LiftOffset{}) << s;
}
