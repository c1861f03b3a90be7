#pragma once

#include "platform/api/NumberShortcuts.h"

#include <QAbstractNativeEventFilter>
#include <memory>

namespace ovelin {

// Super+1 … Super+9 as passive key grabs on the root window of Qt's own xcb connection; the
// presses arrive through a native event filter, so nothing is polled. Keys another client
// already holds are skipped and logged once. Inactive where Qt does not run on xcb.
// Main thread only.
class X11NumberShortcuts : public NumberShortcuts, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11NumberShortcuts(QObject* parent = nullptr);
    ~X11NumberShortcuts() override;

    QList<int> takenDigits() const override { return taken_; }
    bool isActive() const override { return active_; }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

    struct Grab;
    std::unique_ptr<Grab> grab_;
    QList<int> taken_;
    bool active_ = false;
};

} // namespace ovelin
