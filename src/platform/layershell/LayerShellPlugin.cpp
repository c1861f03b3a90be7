#include "LayerShellIntegration.h"

#include <QtWaylandClient/private/qwaylandshellintegrationplugin_p.h>
#include <cstring>

namespace ovelin {

// Loaded by Qt when QT_WAYLAND_SHELL_INTEGRATION names "ovelin-layer-shell".
class LayerShellPlugin final : public QtWaylandClient::QWaylandShellIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandShellIntegrationFactoryInterface_iid FILE "layershell.json")
public:
    QtWaylandClient::QWaylandShellIntegration* create(const QString&, const QStringList&) override {
        // Private classes change between Qt versions: on another one, Qt's next integration
        // in the list takes over.
        if (std::strcmp(qVersion(), OVELIN_LAYER_SHELL_QT_VERSION) != 0) {
            qWarning("ovelin: the layer-shell integration was built for Qt %s, not %s",
                     OVELIN_LAYER_SHELL_QT_VERSION, qVersion());
            return nullptr;
        }
        // Applications started from the dock get the session's own choice of shells.
        QByteArray shells = qgetenv("QT_WAYLAND_SHELL_INTEGRATION");
        shells.replace("ovelin-layer-shell;", "");
        if (shells.isEmpty() || shells == "xdg-shell")
            qunsetenv("QT_WAYLAND_SHELL_INTEGRATION");
        else
            qputenv("QT_WAYLAND_SHELL_INTEGRATION", shells);
        return new LayerShellIntegration;
    }
};

} // namespace ovelin

#include "LayerShellPlugin.moc"
