#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace ovelin {

// Where the settings document lives.
class PreferencesStore {
public:
    virtual ~PreferencesStore() = default;
    // The stored bytes; nothing when there is no document.
    virtual std::optional<QByteArray> load() = 0;
    // Replaces the document whole; false when it could not be written.
    virtual bool save(const QByteArray& data) = 0;
    // Where the document is, for messages; empty when it has no place a user could open.
    virtual QString location() const { return {}; }
    // Where the loaded document is kept when a save replaces it because it could not be read
    // whole: the place it will take before that save, the place it took after. Empty when no
    // copy is (or will be) kept.
    virtual QString keptCopyLocation() const { return {}; }
};

class Autostart {
public:
    virtual ~Autostart() = default;
    // Nothing on success, else a short description of the failure.
    virtual std::optional<QString> registerLaunchAtLogin() = 0;
    // Whether the program is registered to start at login now.
    virtual bool isRegistered() const = 0;
    // Nothing on success (also when nothing was registered), else a short description.
    virtual std::optional<QString> unregisterLaunchAtLogin() = 0;
    // The program the entry starts (absolute path).
    virtual QString program() const = 0;
};

// Kernel counters for the activity meters.
class SystemSamplers {
public:
    virtual ~SystemSamplers() = default;
    // Cumulative ticks: user, system, idle, nice. Nothing when unreadable.
    virtual std::optional<QList<std::uint64_t>> cpuTicks() = 0;
    // Percent of physical memory in use, 0...100; 0 when unreadable.
    virtual double memoryUsage() = 0;
    // Received + sent bytes over non-loopback interfaces; 0 when unreadable.
    virtual std::uint64_t networkBytes() = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    // Plays a freedesktop sound-theme event; silently nothing when it cannot.
    virtual void play(const QString& eventId) = 0;
};

} // namespace ovelin
