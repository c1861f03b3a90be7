#pragma once

#include "platform/api/WindowHints.h"

#include <QPointer>
#include <QRegion>
#include <QWindow>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace ovelin {

class X11CompositorWatch;

// EWMH hints, input shapes and struts written with xcb on Qt's own connection. Does nothing
// when the application does not run on X11. The atoms it writes are interned once, together, on
// first use, so showing and hiding a bar never waits on the server for them. Main thread only.
class X11WindowHints final : public WindowHints {
public:
    X11WindowHints();
    ~X11WindowHints() override;
    void apply(QWindow& window, WindowRole role) override;
    void setPointerPassthrough(QWindow& window, bool passthrough) override;
    void setPointerArea(QWindow& window, const QRect& area) override;
    void reserveEdge(QWindow& window, const std::optional<EdgeReservation>& reservation) override;
    // Cuts windows (X SHAPE bounding region) only while no compositing manager runs; with one,
    // an outline change neither asks the source nor sends anything to the server.
    void setOutlineSource(QWindow& window, std::function<QRegion()> source) override;
    void outlineChanged(QWindow& window) override;
    quint32 activeWindow() override;
    void takeFocus(QWindow& window) override;
    // Whether windows are cut to their outlines now (no compositing manager).
    bool cutsToOutline() const;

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
        netActiveWindow,
        atomCount
    };

private:
    std::uint32_t atom(xcb_connection_t* c, Atom which);
    struct Outlined {
        QPointer<QWindow> window;
        std::function<QRegion()> source;
        QRegion applied;
        bool cut = false;
    };
    void cut(Outlined& o);
    void applyOutlines();
    // Started by the first outline: a program that sets none never watches the compositor.
    std::unique_ptr<X11CompositorWatch> compositor_;
    std::vector<Outlined> outlined_;

    std::array<std::uint32_t, atomCount> atoms_{};
    bool interned_ = false;
};

} // namespace ovelin
