#include "LayerPopup.h"

#include "LayerSurface.h"

#include <QWindow>
#include <QtWaylandClient/private/qwaylanddisplay_p.h>
#include <QtWaylandClient/private/qwaylandinputdevice_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace ovelin {

class LayerPopup::Popup final : public QtWayland::xdg_popup {
public:
    Popup(::xdg_popup* popup, QWindow* window) : QtWayland::xdg_popup(popup), window_(window) {}
    ~Popup() override { destroy(); }

protected:
    // A click elsewhere ends a menu: the compositor says so here.
    void xdg_popup_popup_done() override { window_->close(); }

private:
    QWindow* window_;
};

LayerPopup::LayerPopup(QtWayland::xdg_wm_base& wmBase, QtWaylandClient::QWaylandWindow* window,
                       QtWaylandClient::QWaylandWindow* parent)
    : QWaylandShellSurface(window), QtWayland::xdg_surface(
                                        wmBase.get_xdg_surface(window->wlSurface())),
      window_(window), parent_(parent) {
    QtWayland::xdg_positioner positioner(wmBase.create_positioner());
    // Qt placed the popup in global coordinates; the positioner wants them from the parent,
    // and may slide or flip it to keep it on the output.
    const QPoint at = window->windowGeometry().topLeft() - parent->windowGeometry().topLeft();
    const QSize size = window->windowGeometry().size();
    positioner.set_anchor_rect(at.x(), at.y(), 1, 1);
    positioner.set_anchor(QtWayland::xdg_positioner::anchor_top_left);
    positioner.set_gravity(QtWayland::xdg_positioner::gravity_bottom_right);
    positioner.set_size(qMax(size.width(), 1), qMax(size.height(), 1));
    positioner.set_constraint_adjustment(QtWayland::xdg_positioner::constraint_adjustment_slide_x |
                                         QtWayland::xdg_positioner::constraint_adjustment_slide_y |
                                         QtWayland::xdg_positioner::constraint_adjustment_flip_x |
                                         QtWayland::xdg_positioner::constraint_adjustment_flip_y);
    auto* parentPopup = qobject_cast<LayerPopup*>(parent->shellSurface());
    popup_ = std::make_unique<Popup>(
        get_popup(parentPopup ? parentPopup->object() : nullptr, positioner.object()),
        window->window());
    positioner.destroy();
    // A popup of a bar is adopted by the bar's layer surface before its first commit.
    if (auto* layer = qobject_cast<LayerSurface*>(parent->shellSurface()))
        layer->get_popup(popup_->object());
    // Menus take the pointer and keyboard until they close; tooltips do not.
    QtWaylandClient::QWaylandDisplay* display = window->display();
    if (window->window()->type() == Qt::Popup && display->lastInputDevice()) {
        popup_->grab(display->lastInputDevice()->wl_seat(), display->lastInputSerial());
        grabbing_ = true;
        // The grab moves the pointer to the menu; Qt, in its popup mode, drops the bar's leave
        // when the compositor sends it, so it is given here, as Qt's own xdg popups do.
        QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(
            parent->window());
    }
    parent->addChildPopup(window);
    window->commit();
}

LayerPopup::~LayerPopup() {
    parent_->removeChildPopup(window_);
    // After the grab the compositor tells the surface under the pointer, if it is one of ours.
    if (grabbing_)
        QWindowSystemInterface::handleLeaveEvent(window_->window());
    popup_.reset();
    destroy();
}

void LayerPopup::xdg_surface_configure(uint32_t serial) {
    pendingSerial_ = serial;
    if (!configured_) {
        applyConfigure();
        window_->handleExpose(QRect(QPoint(), window_->windowGeometry().size()));
    } else {
        window_->applyConfigureWhenPossible();
    }
}

void LayerPopup::applyConfigure() {
    if (pendingSerial_ == appliedSerial_)
        return;
    appliedSerial_ = pendingSerial_;
    configured_ = true;
    ack_configure(appliedSerial_);
}

} // namespace ovelin
