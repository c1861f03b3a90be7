#pragma once

#include <QObject>

namespace ovelin {

// The global key that takes the keyboard to a bar (Super+Alt+D). Main thread only.
class FocusShortcut : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when another program holds the key (or there is no way to grab one).
    virtual bool isActive() const = 0;

Q_SIGNALS:
    void pressed();
};

} // namespace ovelin
