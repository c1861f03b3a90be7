#pragma once

#include <QObject>

namespace ovelin {

// Tells when the wall clock jumped against the time timers measure: a resume from suspend (the
// timers stood still while the clock went on) or the time being set. Waits for a moment of the
// wall clock are measured again then, so they need no upper bound. Main thread.
class ClockJumps : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void jumped();
};

} // namespace ovelin
