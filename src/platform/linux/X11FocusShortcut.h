#pragma once

#include "platform/api/FocusShortcut.h"

#include <QAbstractNativeEventFilter>
#include <memory>

namespace ovelin {

// The key (Super+Alt+D at first) as a passive key grab on the root window of Qt's own xcb
// connection, with either lock on; presses arrive through a native event filter. Left to
// another program that holds it (logged). Inactive where Qt does not run on xcb. Main thread
// only.
class X11FocusShortcut : public FocusShortcut, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11FocusShortcut(QObject* parent = nullptr);
    ~X11FocusShortcut() override;

    bool isActive() const override { return active_; }
    bool canGrab() const override { return grab_ != nullptr; }
    QKeySequence sequence() const override { return sequence_; }
    void setSequence(const QKeySequence& sequence) override;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;
    void grab();
    void ungrab();

    struct Grab;
    std::unique_ptr<Grab> grab_;
    bool active_ = false;
    QKeySequence sequence_{QStringLiteral("Meta+Alt+D")};
};

} // namespace ovelin
