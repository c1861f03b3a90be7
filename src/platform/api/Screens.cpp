/*
 * Looks a point up in a fresh screens() list; the first containing frame wins.
 */
#include "platform/api/Screens.h"

namespace ovelin {

std::optional<ScreenInfo> Screens::screenAt(QPointF p) const {
    for (const ScreenInfo& s : screens()) {
        if (s.frame.contains(p))
            return s;
    }
    return std::nullopt;
}

} // namespace ovelin
