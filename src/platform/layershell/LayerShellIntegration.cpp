#include "LayerShellIntegration.h"

#include "LayerPopup.h"
#include "LayerProperties.h"
#include "LayerSurface.h"

#include <QWindow>
#include <QtWaylandClient/private/qwaylanddisplay_p.h>
#include <QtWaylandClient/private/qwaylandshellintegrationfactory_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#include <algorithm>

namespace ovelin {

namespace {

// Answers the compositor's pings, or it takes the popups for a hung client.
class WmBase final : public QtWayland::xdg_wm_base {
public:
    using QtWayland::xdg_wm_base::xdg_wm_base;
    ~WmBase() override { destroy(); }

protected:
    void xdg_wm_base_ping(uint32_t serial) override { pong(serial); }
};

constexpr int layerShellVersion = 4;

bool hasRole(QtWaylandClient::QWaylandWindow* window) {
    return !window->window()->property(layer::role).toString().isEmpty();
}

} // namespace

LayerShellIntegration::LayerShellIntegration()
    : QWaylandShellIntegrationTemplate<LayerShellIntegration>(layerShellVersion) {}

LayerShellIntegration::~LayerShellIntegration() {
    if (isInitialized())
        destroy();
}

bool LayerShellIntegration::initialize(QtWaylandClient::QWaylandDisplay* display) {
    if (!QWaylandShellIntegrationTemplate<LayerShellIntegration>::initialize(display))
        return false;
    display_ = display;
    xdg_.reset(QtWaylandClient::QWaylandShellIntegrationFactory::create(QStringLiteral("xdg-shell"),
                                                                        display));
    if (!xdg_) {
        qWarning("ovelin: Qt's xdg-shell integration is missing; windows other than the bars "
                 "cannot be shown");
        return false;
    }
    const auto globals = display->globals();
    const auto base = std::find_if(globals.begin(), globals.end(), [](const auto& g) {
        return g.interface == QLatin1String(QtWayland::xdg_wm_base::interface()->name);
    });
    if (base != globals.end()) {
        const int version = std::min<int>(int(base->version), 2);
        wmBase_ = std::make_unique<WmBase>(base->registry, base->id, version);
    }
    return true;
}

QtWaylandClient::QWaylandWindow*
LayerShellIntegration::layerParent(QtWaylandClient::QWaylandWindow* window) {
    const Qt::WindowType type = window->window()->type();
    if (type != Qt::Popup && type != Qt::ToolTip)
        return nullptr;
    // A bar never has the focus, so Qt's own choice of a parent is often nothing: the window
    // the pointer last acted on is the one a menu or tooltip comes from.
    QtWaylandClient::QWaylandWindow* parent = window->transientParent();
    if (!parent)
        parent = window->display()->lastInputWindow();
    while (parent && !hasRole(parent)) {
        if (qobject_cast<LayerPopup*>(parent->shellSurface()))
            return parent;
        parent = parent->transientParent();
    }
    return parent;
}

QtWaylandClient::QWaylandShellSurface*
LayerShellIntegration::createShellSurface(QtWaylandClient::QWaylandWindow* window) {
    if (hasRole(window))
        return new LayerSurface(*this, window);
    if (QtWaylandClient::QWaylandWindow* parent = layerParent(window); parent && wmBase_)
        return new LayerPopup(*wmBase_, window, parent);
    return xdg_->createShellSurface(window);
}

void* LayerShellIntegration::nativeResourceForWindow(const QByteArray& resource, QWindow* window) {
    return xdg_ ? xdg_->nativeResourceForWindow(resource, window) : nullptr;
}

} // namespace ovelin
