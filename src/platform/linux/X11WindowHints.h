#pragma once

#include "platform/api/WindowHints.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct xcb_connection_t;

namespace ovelin {

// EWMH hints, input shapes and struts written with xcb on Qt's own connection. Does nothing
// when the application does not run on X11. The atoms it writes are interned once, together, on
// first use, so showing and hiding a bar never waits on the server for them. Main thread only.
class X11WindowHints final : public WindowHints {
public:
    void apply(QWindow& window, WindowRole role) override;
    void setPointerPassthrough(QWindow& window, bool passthrough) override;
    void reserveEdge(QWindow& window, const std::optional<EdgeReservation>& reservation) override;

    enum Atom : std::size_t {
        strutPartial,
        windowType,
        typeDock,
        typeNotification,
        desktop,
        state,
        stateSticky,
        stateAbove,
        stateSkipTaskbar,
        stateSkipPager,
        atomCount
    };

private:
    std::uint32_t atom(xcb_connection_t* c, Atom which);

    std::array<std::uint32_t, atomCount> atoms_{};
    bool interned_ = false;
};

} // namespace ovelin
