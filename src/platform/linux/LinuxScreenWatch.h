#pragma once

#include "platform/api/ScreenWatch.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>

namespace ovelin {

// The screens are unseen while the X server's screen saver is active (it also is while the
// display's power is off) or while logind says the session is locked (LockedHint). Follows
// both by their events: ScreenSaverNotify on Qt's own xcb connection, and the session's
// PropertiesChanged on the system bus. Every bus call is asynchronous with a short timeout;
// without a system bus or logind the session counts as unlocked. Main thread only.
class LinuxScreenWatch final : public ScreenWatch, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // systemBus: where logind lives (the tests pass a private bus with a stand-in).
    explicit LinuxScreenWatch(const QDBusConnection& systemBus, QObject* parent = nullptr);
    ~LinuxScreenWatch() override;

    bool isSeen() const override { return !blanked_ && !locked_; }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void watchX11();
    void findSession();
    void watchSession(const QString& path);
    void readLockedHint();
    void setState(bool blanked, bool locked);
    Q_SLOT void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                         const QStringList& invalidated);

    QDBusConnection bus_;
    QString sessionPath_;
    bool blanked_ = false;
    bool locked_ = false;
    bool filtering_ = false;
    std::uint8_t saverNotify_ = 0;
};

} // namespace ovelin
