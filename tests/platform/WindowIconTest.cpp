/*
 * Checks how WindowIcon::largest picks an image from a window's icon property, a flat list of
 * width, height and pixels repeated per image. The sizes come from other programs, so the cases
 * mix sound images with cut-off, zero and huge ones.
 */
#include "platform/linux/WindowIcon.h"

#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// One image of the property: size, then every pixel the same colour.
QList<uint32_t> image(uint32_t w, uint32_t h, uint32_t argb) {
    QList<uint32_t> items{w, h};
    for (uint32_t i = 0; i < w * h; ++i)
        items << argb;
    return items;
}

} // namespace

TEST(WindowIcon, TakesTheLargestWholeImageAndDistrustsSizes) {
    const uint32_t red = 0xffff0000, green = 0x8000ff00;
    struct Case {
        const char* what;
        QList<uint32_t> property;
        QSize size;     // expected; empty for no image
        uint32_t pixel; // expected at (0, 0)
    };
    // The images take 2 + 4 and 2 + 64 items. Dropping the last leaves the 8x8 one with 63 pixels,
    // so the smaller, complete image must win.
    QList<uint32_t> truncated = image(2, 2, red) + image(8, 8, green);
    truncated.resize(truncated.size() - 1);
    // In the absurd case, width times height wraps to 1 in 32 bits, which the two remaining items
    // would satisfy. The case above the limit carries all its pixels, so only maxSide can reject
    // it.
    const Case cases[] = {
        {"nothing", {}, QSize(), 0},
        {"size without pixels", {16, 16}, QSize(), 0},
        {"one image", image(3, 2, green), QSize(3, 2), green},
        {"the larger of two, in any order",
         image(4, 4, green) + image(16, 16, red) + image(8, 8, green), QSize(16, 16), red},
        {"a cut-off image ends the reading", truncated, QSize(2, 2), red},
        {"a zero side ends the reading", image(2, 2, red) + QList<uint32_t>{0, 5, 1, 2, 3},
         QSize(2, 2), red},
        {"an absurd size is not believed", QList<uint32_t>{0xffffffffu, 0xffffffffu, 1, 2}, QSize(),
         0},
        {"a side above the limit",
         QList<uint32_t>{WindowIcon::maxSide + 1, 1} +
             QList<uint32_t>(WindowIcon::maxSide + 1, red),
         QSize(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage got = WindowIcon::largest(c.property);
        ASSERT_EQ(got.isNull(), !c.size.isValid());
        if (!got.isNull()) {
            EXPECT_EQ(got.size(), c.size);
            // Non-premultiplied ARGB, as the window wrote it.
            EXPECT_EQ(got.pixel(0, 0), c.pixel);
            // The far corner shows that the copy ends inside the right image.
            EXPECT_EQ(got.pixel(got.width() - 1, got.height() - 1), c.pixel);
        }
    }
}
