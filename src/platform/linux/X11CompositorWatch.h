#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

namespace ovelin {

// Whether a compositing manager runs on the X screen Ovelin uses: one owns the
// _NET_WM_CM_S<screen> selection. Without one the server shows the transparent pixels of a 32-bit
// window as black. Follows the manager starting and stopping through XFixes selection events on
// Qt's own connection (no polling). Reports active when the application does not run on X11.
// Main thread only.
class X11CompositorWatch final : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11CompositorWatch(QObject* parent = nullptr);
    ~X11CompositorWatch() override;

    bool active() const { return active_; }

Q_SIGNALS:
    void activeChanged(bool active);

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    bool active_ = true;
    bool watching_ = false;
    std::uint32_t selection_ = 0;
    std::uint8_t selectionNotify_ = 0;
};

} // namespace ovelin
