// The settings document as a user may have edited it by hand: whatever decodes must encode
// again, read back as the same document, and give finite bar geometry once normalised where used.

#include "model/BarMetrics.h"
#include "model/PreferencesJson.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace ovelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<DockPreferences> decoded = PreferencesJson::decode(bytes);
    if (!decoded)
        return 0;
    PreferencesJson::EncodeFailure failure{};
    const std::optional<QByteArray> encoded = PreferencesJson::encode(*decoded, &failure);
    if (!encoded && failure == PreferencesJson::EncodeFailure::tooLarge)
        return 0; // read from more than is ever written: the document grows no further
    if (!encoded)
        std::abort(); // every decodable document can be saved again
    const std::optional<DockPreferences> again = PreferencesJson::decode(*encoded);
    if (!again || PreferencesJson::encode(*again) != encoded)
        std::abort(); // what is saved reads back as the same document
    for (DockDisplayPreferences display : decoded->displays) {
        display.normalize();
        const DockBarMetrics metrics(display);
        const double values[] = {metrics.length(int(display.appPaths.size())),
                                 metrics.magnification(0.0, false), metrics.largestScale(),
                                 metrics.iconLift(1.38).height, metrics.iconLift(1.38).width};
        for (double v : values) {
            if (!std::isfinite(v))
                std::abort();
        }
    }
    (void)decoded->resolvedPomodoroSession();
    return 0;
}
