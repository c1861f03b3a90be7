// Colour text from the settings document: the first eight bytes are the opacity.

#include "model/Theme.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace ovelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double opacity = 1;
    if (size >= sizeof opacity) {
        std::memcpy(&opacity, data, sizeof opacity);
        data += sizeof opacity;
        size -= sizeof opacity;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<ColorValue> c = parseHexColor(text, opacity)) {
        for (int component : {c->red, c->green, c->blue}) {
            if (component < 0 || component > 255)
                std::abort();
        }
        // NaN opacity may stay NaN (nothing draws it); anything else is clamped.
        if (!std::isnan(c->alpha) && (c->alpha < 0 || c->alpha > 1))
            std::abort();
        const std::optional<ColorValue> back =
            parseHexColor(hexString(c->red, c->green, c->blue), 1);
        if (!back || back->red != c->red || back->green != c->green || back->blue != c->blue)
            std::abort();
    }
    return 0;
}
