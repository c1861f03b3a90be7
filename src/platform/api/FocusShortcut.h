#pragma once

#include <QKeySequence>
#include <QObject>

namespace ovelin {

// The global key that takes the keyboard to a bar (Super+Alt+D unless the user chose another).
// Main thread only.
class FocusShortcut : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when another program holds the key, the keyboard has no such key, no key is set, or
    // there is no way to grab one.
    virtual bool isActive() const = 0;
    // Whether this display server lets Ovelin hold a key at all (Wayland leaves that to the
    // compositor).
    virtual bool canGrab() const = 0;
    virtual QKeySequence sequence() const = 0;
    // Holds the first key combination of sequence instead of the current one (empty: none);
    // isActive() tells at once whether it is held.
    virtual void setSequence(const QKeySequence& sequence) = 0;

Q_SIGNALS:
    void pressed();
};

} // namespace ovelin
