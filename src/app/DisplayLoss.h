#pragma once

#include <QtGlobal>
#include <functional>

namespace ovelin {

// What happens when the X server goes away under the program. Qt reports the broken connection
// with one warning ("The X11 connection broke…") and then exits from wherever it noticed: from
// its event processing, or from inside Xlib's I/O error path, which goes on to print Xlib's own
// lines and exits through the static destructors, some of which touch the dead display again.
// This catches that warning as it is written, lets it through as the one line the user sees,
// runs `beforeExit` (writing unsaved settings) when on the GUI thread, and ends the process at
// once with status 1. One per process, created by main() after the application object; the
// previous message handler is restored when it is destroyed.
class DisplayLoss {
public:
    explicit DisplayLoss(std::function<void()> beforeExit);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // The start of every warning Qt 6's xcb plugin writes when it loses the display.
    static bool isDisplayLossMessage(QtMsgType type, const QString& message);

private:
    std::function<void()> beforeExit_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace ovelin
