#pragma once

#include <QList>
#include <QObject>

namespace ovelin {

// The global keys Super+1 … Super+9. Main thread only.
class NumberShortcuts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The digits whose key another program holds; they are left to it.
    virtual QList<int> takenDigits() const = 0;
    // Whether any of the keys is Ovelin's.
    virtual bool isActive() const = 0;

Q_SIGNALS:
    // Super+digit was pressed (1 … 9).
    void pressed(int digit);
};

} // namespace ovelin
