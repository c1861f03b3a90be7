#pragma once

#include "platform/api/WindowHints.h"

namespace ovelin {

// EWMH hints, input shapes and struts written with xcb on Qt's own connection. Does nothing
// when the application does not run on X11.
class X11WindowHints final : public WindowHints {
public:
    void apply(QWindow& window, WindowRole role) override;
    void setPointerPassthrough(QWindow& window, bool passthrough) override;
    void reserveEdge(QWindow& window, const std::optional<EdgeReservation>& reservation) override;
};

} // namespace ovelin
