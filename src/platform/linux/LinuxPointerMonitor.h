#pragma once

#include "platform/api/PointerMonitor.h"

#include <memory>

namespace ovelin {

// Global pointer movements and left presses from XInput2 raw events on the root window, read
// through Qt's own xcb connection (no thread, no polling). Movements read in one batch give one
// report with the latest position; every left press gives its own. Falls back to a ~60 Hz poll
// of the cursor only when XInput2 is missing. Main thread only.
class LinuxPointerMonitor : public PointerMonitor {
    Q_OBJECT
public:
    explicit LinuxPointerMonitor(QObject* parent = nullptr);
    ~LinuxPointerMonitor() override;

    void start() override;
    QPointF position() const override;

    // True when events come from XInput2, false when the fallback poll is used.
    bool usesRawEvents() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovelin
