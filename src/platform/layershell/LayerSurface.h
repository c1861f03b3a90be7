#pragma once

#include <QtWaylandClient/private/qwayland-wlr-layer-shell-unstable-v1.h>

#include <QtWaylandClient/private/qwaylandshellsurface_p.h>

namespace ovelin {

// One bar or edge strip as a layer surface on its window's output. Its place follows the
// window's geometry as Qt knows it: anchored to the edge, centred along it, the distance from
// the output's edge as the margin, so slides need no code of their own. GUI thread only; owned
// by the Qt window it belongs to.
class LayerSurface final : public QtWaylandClient::QWaylandShellSurface,
                           public QtWayland::zwlr_layer_surface_v1 {
    Q_OBJECT
public:
    LayerSurface(QtWayland::zwlr_layer_shell_v1& shell, QtWaylandClient::QWaylandWindow* window);
    ~LayerSurface() override;

    bool isExposed() const override { return configured_; }
    void applyConfigure() override;
    void setWindowGeometry(const QRect& rect) override;
    void setWindowPosition(const QPoint& position) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void zwlr_layer_surface_v1_configure(uint32_t serial, uint32_t width, uint32_t height) override;
    void zwlr_layer_surface_v1_closed() override;

private:
    void place();
    void ask(int width, int height);

    QtWaylandClient::QWaylandWindow* window_;
    QString role_;
    QString edge_;
    int reservedDepth_ = 0;
    bool configured_ = false;
    uint32_t pendingSerial_ = 0;
    QSize pendingSize_;
    // What set_size last asked for; 0 leaves that dimension to the compositor.
    QSize asked_;
};

} // namespace ovelin
