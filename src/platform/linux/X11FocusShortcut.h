#pragma once

#include "platform/api/FocusShortcut.h"

#include <QAbstractNativeEventFilter>
#include <memory>

namespace ovelin {

// Super+Alt+D as a passive key grab on the root window of Qt's own xcb connection, with either
// lock on; presses arrive through a native event filter. Left to another program that holds it
// (logged once). Inactive where Qt does not run on xcb. Main thread only.
class X11FocusShortcut : public FocusShortcut, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11FocusShortcut(QObject* parent = nullptr);
    ~X11FocusShortcut() override;

    bool isActive() const override { return active_; }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;
    void grab();
    void ungrab();

    struct Grab;
    std::unique_ptr<Grab> grab_;
    bool active_ = false;
};

} // namespace ovelin
