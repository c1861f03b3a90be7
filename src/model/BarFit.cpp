#include "model/BarFit.h"

#include <algorithm>
#include <cmath>

namespace ovelin {

BarFit fitBar(const DockDisplayPreferences& config, int appCount, double extent) {
    BarFit fit{config, false};
    const DockBarMetrics full(config);
    const double length = full.length(appCount);
    if (length <= extent)
        return fit;
    const double e = full.effectiveIconSize();
    // Only the application tiles shrink, each by as much as the icon: the content is linear in
    // the icon size.
    if (appCount > 0 && e > BarFit::minIconSize) {
        const double needed = e - (length - extent) / appCount;
        const double size = std::max(BarFit::minIconSize, std::floor(needed));
        fit.config.iconSize = std::min(size, e);
    }
    fit.scrolls = DockBarMetrics(fit.config).length(appCount) > extent;
    return fit;
}

} // namespace ovelin
