#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <optional>

struct wl_display;
struct wl_registry;
struct wl_seat;

namespace ovelin {

// A Wayland connection of Ovelin's own, beside Qt's, for the protocols Qt does not speak (the
// compositor's window list, activation tokens). Its globals are listed once when it opens; the
// Qt event loop reads its events and dispatches them on the main thread. Main thread only.
class WaylandConnection final : public QObject {
    Q_OBJECT
public:
    struct Global {
        uint32_t name = 0;
        QByteArray interface;
        uint32_t version = 0;
    };

    // Nothing when WAYLAND_DISPLAY names no compositor that lists its globals within timeoutMs.
    static std::shared_ptr<WaylandConnection> open(int timeoutMs);
    ~WaylandConnection() override;

    wl_display* display() const { return display_; }
    wl_registry* registry() const { return registry_; }
    // The first seat, bound at version 1; null when the compositor has none.
    wl_seat* seat() const { return seat_; }
    std::optional<Global> global(const char* interface) const;
    // Sends what is queued.
    void flush();
    // Waits at most timeoutMs for the compositor to answer everything sent so far.
    bool roundtrip(int timeoutMs);
    // Starts reading events in the event loop (after the users have bound their globals).
    void watch();

private:
    explicit WaylandConnection(wl_display* display);
    void readEvents();

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    QList<Global> globals_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace ovelin
