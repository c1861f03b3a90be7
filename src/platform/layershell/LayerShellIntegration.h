#pragma once

#include <QtWaylandClient/private/qwayland-wlr-layer-shell-unstable-v1.h>
#include <QtWaylandClient/private/qwayland-xdg-shell.h>

#include <QtWaylandClient/private/qwaylandshellintegration_p.h>
#include <memory>

namespace ovelin {

// Makes Ovelin's bars and edge strips layer-shell surfaces, their menus and tooltips popups of
// those surfaces, and hands every other window to Qt's own xdg-shell integration. Qt makes one
// per process, on the GUI thread, when the first window is shown.
class LayerShellIntegration final
    : public QtWaylandClient::QWaylandShellIntegrationTemplate<LayerShellIntegration>,
      public QtWayland::zwlr_layer_shell_v1 {
public:
    LayerShellIntegration();
    ~LayerShellIntegration() override;

    bool initialize(QtWaylandClient::QWaylandDisplay* display) override;
    QtWaylandClient::QWaylandShellSurface*
    createShellSurface(QtWaylandClient::QWaylandWindow* window) override;
    void* nativeResourceForWindow(const QByteArray& resource, QWindow* window) override;

    QtWayland::xdg_wm_base* wmBase() const { return wmBase_.get(); }

private:
    // The layer surface a menu or tooltip of this window opens from, if any.
    static QtWaylandClient::QWaylandWindow* layerParent(QtWaylandClient::QWaylandWindow* window);

    QtWaylandClient::QWaylandDisplay* display_ = nullptr;
    std::unique_ptr<QtWaylandClient::QWaylandShellIntegration> xdg_;
    std::unique_ptr<QtWayland::xdg_wm_base> wmBase_;
};

} // namespace ovelin
