#pragma once

#include <QObject>

namespace ovelin {

// Whether the user can see the screens: not while they are blanked (screen saver, display power
// off) nor while the session is locked. Reports changes as they happen. Main thread.
class ScreenWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isSeen() const = 0;

Q_SIGNALS:
    void seenChanged(bool seen);
};

} // namespace ovelin
