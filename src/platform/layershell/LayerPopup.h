#pragma once

#include <QtWaylandClient/private/qwayland-xdg-shell.h>

#include <QtWaylandClient/private/qwaylandshellsurface_p.h>
#include <memory>

namespace ovelin {

// A menu or tooltip opened from a bar: an xdg popup whose parent is the bar's layer surface,
// which Qt's xdg-shell integration cannot make (the layer surface must adopt the popup before
// its first commit). GUI thread only; owned by the Qt window it belongs to.
class LayerPopup final : public QtWaylandClient::QWaylandShellSurface,
                         public QtWayland::xdg_surface {
    Q_OBJECT
public:
    LayerPopup(QtWayland::xdg_wm_base& wmBase, QtWaylandClient::QWaylandWindow* window,
               QtWaylandClient::QWaylandWindow* parent);
    ~LayerPopup() override;

    bool isExposed() const override { return configured_; }
    void applyConfigure() override;

protected:
    void xdg_surface_configure(uint32_t serial) override;

private:
    class Popup;
    QtWaylandClient::QWaylandWindow* window_;
    QtWaylandClient::QWaylandWindow* parent_;
    std::unique_ptr<Popup> popup_;
    bool configured_ = false;
    bool grabbing_ = false;
    uint32_t pendingSerial_ = 0;
    uint32_t appliedSerial_ = 0;
};

} // namespace ovelin
