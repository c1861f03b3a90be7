#pragma once

#include "platform/api/PointerMonitor.h"

#include <memory>

namespace ovelin {

// Pointer reports on X11, through Qt's own xcb connection (no thread, no polling):
// - following: XInput2 raw motion and raw left presses selected on the root window while
//   start()ed, deselected again by stop(), so a pointer moving elsewhere wakes nothing while
//   nobody follows it. Movements read in one batch give one report with the latest position.
//   Falls back to a ~60 Hz poll of the cursor only when XInput2 is missing.
// - edge areas: one input-only, override-redirect window per area, raised above the desktop,
//   whose EnterNotify is the arrival report (the server sends it also when the area is mapped
//   under a pointer already there). A press in an area goes to the area's window, so owners
//   keep areas only where the pointer arriving changes something at once.
// Main thread only.
class LinuxPointerMonitor : public PointerMonitor {
    Q_OBJECT
public:
    explicit LinuxPointerMonitor(QObject* parent = nullptr);
    ~LinuxPointerMonitor() override;

    void start() override;
    void stop() override;
    bool isFollowing() const override;
    void setEdgeAreas(const QList<QRect>& areas) override;
    QList<QRect> edgeAreas() const override;
    QPointF position() const override;

    // True when following uses XInput2, false when it polls (known after the first start()).
    bool usesRawEvents() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovelin
