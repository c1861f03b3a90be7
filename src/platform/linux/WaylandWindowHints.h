#pragma once

#include "platform/api/WindowHints.h"

namespace ovelin {

// Tells the layer-shell integration (src/platform/layershell) what each of Ovelin's windows is,
// through properties of the window, and narrows input with the window's mask, which Qt's
// Wayland platform sends as the surface's input region. Compositors that run Wayland blend
// every surface, so nothing is ever cut to an outline. Main thread only.
class WaylandWindowHints final : public WindowHints {
public:
    void apply(QWindow& window, WindowRole role) override;
    void setEdge(QWindow& window, EdgeReservation::Edge edge) override;
    void setPointerPassthrough(QWindow& window, bool passthrough) override;
    void setPointerArea(QWindow& window, const QRect& area) override;
    void reserveEdge(QWindow& window, const std::optional<EdgeReservation>& reservation) override;
    bool fadesWindows() const override { return false; }
    // A bar asks the compositor for the keyboard for as long as a walk lasts; afterwards the
    // compositor gives it back to the window that had it.
    void takeFocus(QWindow& window) override;
    void releaseFocus(QWindow& window) override;

    // How far from the screen edge a reservation reaches.
    static int depth(const std::optional<EdgeReservation>& reservation);
};

} // namespace ovelin
