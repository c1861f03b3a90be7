#include "LayerSurface.h"

#include "LayerProperties.h"

#include <QDynamicPropertyChangeEvent>
#include <QWindow>
#include <QtWaylandClient/private/qwaylandscreen_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#include <algorithm>

namespace ovelin {

LayerSurface::LayerSurface(QtWayland::zwlr_layer_shell_v1& shell,
                           QtWaylandClient::QWaylandWindow* window)
    : QWaylandShellSurface(window), window_(window) {
    QWindow* w = window->window();
    role_ = w->property(layer::role).toString();
    edge_ = w->property(layer::edge).toString();
    reservedDepth_ = w->property(layer::reservedDepth).toInt();
    w->installEventFilter(this);
    QtWaylandClient::QWaylandScreen* screen = window->waylandScreen();
    ::wl_output* output = screen && !screen->isPlaceholder() ? screen->output() : nullptr;
    init(shell.get_layer_surface(window->wlSurface(), output,
                                 QtWayland::zwlr_layer_shell_v1::layer_top,
                                 QStringLiteral("ovelin")));
    set_keyboard_interactivity(w->property(layer::keyboard).toBool() ? 1 : 0);
    place();
    // The first commit carries no buffer: the compositor answers it with the first configure.
    window->commit();
}

LayerSurface::~LayerSurface() {
    window_->window()->removeEventFilter(this);
    destroy();
}

void LayerSurface::place() {
    const QRect frame = window_->windowGeometry();
    QtWaylandClient::QWaylandScreen* screen = window_->waylandScreen();
    const QRect output = screen ? screen->geometry() : QRect(QPoint(), frame.size());
    using Shell = QtWayland::zwlr_layer_surface_v1;
    uint32_t anchor = Shell::anchor_bottom;
    uint32_t across = Shell::anchor_left | Shell::anchor_right;
    int top = 0, right = 0, bottom = 0, left = 0;
    if (edge_ == QLatin1String("left")) {
        anchor = Shell::anchor_left;
        across = Shell::anchor_top | Shell::anchor_bottom;
        left = frame.x() - output.x();
    } else if (edge_ == QLatin1String("right")) {
        anchor = Shell::anchor_right;
        across = Shell::anchor_top | Shell::anchor_bottom;
        right = output.x() + output.width() - (frame.x() + frame.width());
    } else {
        bottom = output.y() + output.height() - (frame.y() + frame.height());
    }
    const bool horizontal = anchor == Shell::anchor_bottom;
    if (role_ == QLatin1String(layer::toastRole)) {
        set_anchor(Shell::anchor_top | Shell::anchor_right);
        ask(frame.width(), frame.height());
        set_margin(frame.y() - output.y(),
                   output.x() + output.width() - (frame.x() + frame.width()), 0, 0);
        return;
    }
    if (role_ == QLatin1String(layer::stripRole)) {
        // Along the whole side, at the very edge, whatever other panels reserve there.
        set_anchor(anchor | across);
        ask(horizontal ? 0 : frame.width(), horizontal ? frame.height() : 0);
        set_exclusive_zone(-1);
        set_margin(0, 0, 0, 0);
        return;
    }
    // Anchored to one edge only: the compositor centres the bar along it.
    set_anchor(anchor);
    ask(frame.width(), frame.height());
    set_margin(top, right, bottom, left);
    // The compositor keeps the zone and the margin free: together always the depth asked for.
    const int margin = top + right + bottom + left;
    set_exclusive_zone(reservedDepth_ > 0 ? std::max(1, reservedDepth_ - margin) : 0);
}

void LayerSurface::ask(int width, int height) {
    asked_ = QSize(width, height);
    set_size(uint32_t(width), uint32_t(height));
}

void LayerSurface::setWindowGeometry(const QRect&) {
    place();
}

void LayerSurface::setWindowPosition(const QPoint&) {
    place();
    // A move repaints nothing, so nothing else would commit the new margin.
    if (configured_)
        window_->commit();
}

bool LayerSurface::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::DynamicPropertyChange)
        return false;
    QWindow* w = window_->window();
    const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
    if (watched != w)
        return false;
    if (name == layer::keyboard) {
        // 1 is "exclusive" (in every version): the keyboard while the walk lasts.
        set_keyboard_interactivity(w->property(layer::keyboard).toBool() ? 1 : 0);
        if (configured_)
            window_->commit();
        return false;
    }
    if (name != layer::edge && name != layer::reservedDepth)
        return false;
    edge_ = w->property(layer::edge).toString();
    reservedDepth_ = w->property(layer::reservedDepth).toInt();
    place();
    if (configured_)
        window_->commit();
    return false;
}

void LayerSurface::zwlr_layer_surface_v1_configure(uint32_t serial, uint32_t width,
                                                   uint32_t height) {
    pendingSerial_ = serial;
    // A size Ovelin sets is its own. Qt does not pass on a resize made before the surface is
    // exposed (a bar that grew while its first configure was on its way), so the configure can
    // answer an older size: keep the window's and ask for it again (the next commit carries it).
    const QSize current = window_->windowGeometry().size();
    pendingSize_ = QSize(width && asked_.width() == 0 ? int(width) : current.width(),
                         height && asked_.height() == 0 ? int(height) : current.height());
    if ((asked_.width() != 0 && asked_.width() != current.width()) ||
        (asked_.height() != 0 && asked_.height() != current.height()))
        place();
    if (!configured_) {
        applyConfigure();
        configured_ = true;
        window_->handleExpose(QRect(QPoint(), window_->windowGeometry().size()));
    } else {
        // Resizing while Qt paints would tear the frame: Qt calls applyConfigure() when it may.
        window_->applyConfigureWhenPossible();
    }
}

void LayerSurface::applyConfigure() {
    if (pendingSize_.isValid() && pendingSize_ != window_->windowGeometry().size())
        window_->resizeFromApplyConfigure(pendingSize_);
    ack_configure(pendingSerial_);
}

void LayerSurface::zwlr_layer_surface_v1_closed() {
    // The compositor took the surface away (its output went): the window cannot show again
    // through it.
    window_->window()->close();
}

} // namespace ovelin
