#pragma once

#include "platform/linux/WaylandWindowList.h"

struct org_kde_plasma_window_management;
struct org_kde_plasma_window;

namespace ovelin {

// KWin's window list (org_kde_plasma_window_management), which KWin grants only to a program
// whose desktop entry names it in X-KDE-Wayland-Interfaces and whose Exec is the running
// executable. Each window's changes are applied as they come, once its initial state is
// complete. It tells urgency ("demands attention"); windows that skip the taskbar and
// Ovelin's own (by process id) are left out. Main thread only.
class PlasmaWindowList final : public WaylandWindowList {
    Q_OBJECT
public:
    // Nothing when the compositor offers no such list (or does not grant it to Ovelin).
    static std::unique_ptr<PlasmaWindowList> create(const std::shared_ptr<WaylandConnection>& c,
                                                    const QString& ownAppId, int timeoutMs);
    ~PlasmaWindowList() override;

    Protocol protocol() const override { return Protocol::plasma; }
    void activate(quint32 window) override;
    void close(quint32 window) override;
    void minimize(quint32 window) override;

    struct Handle;
    struct Listener;

private:
    using WaylandWindowList::WaylandWindowList;
    Handle* handle(quint32 window) const;
    void track(org_kde_plasma_window* window);

    org_kde_plasma_window_management* manager_ = nullptr;
    QHash<quint32, std::shared_ptr<Handle>> handles_;
};

} // namespace ovelin
