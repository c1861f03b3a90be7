#pragma once

#include <QList>
#include <QObject>
#include <QRect>

namespace ovelin {

// Where other applications' windows are on screen, for a bar that makes way for them. Frames
// are followed by the display server's events, never polled. Main thread only.
class WindowFrames : public QObject {
    Q_OBJECT
public:
    enum class Scope { anyWindow, activeApplication };
    using QObject::QObject;

    // The outer frames (title bar and borders included), in Qt's global coordinates, of the
    // normal windows shown on the current workspace: not minimised, not Ovelin's own. With
    // activeApplication, only those of the application whose window is active.
    virtual QList<QRect> frames(Scope scope) const = 0;

Q_SIGNALS:
    // A frame moved, came, went, or the workspace or the active window changed.
    void changed();
};

} // namespace ovelin
