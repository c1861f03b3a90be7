#pragma once

#include "platform/linux/WaylandWindowList.h"

struct wl_output;
struct wl_registry;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace ovelin {

// The window list of wlroots compositors (wlr foreign toplevel management: sway, Hyprland,
// labwc, Wayfire, river). Each handle's changes are applied when its batch ends ("done").
// Windows of XWayland clients are in the same list. The protocol gives no urgency and no
// icons: a group's icon is looked up by its application id. Main thread only.
class ForeignToplevelList final : public WaylandWindowList {
    Q_OBJECT
public:
    // Nothing when the compositor offers no such list.
    static std::unique_ptr<ForeignToplevelList> create(const std::shared_ptr<WaylandConnection>& c,
                                                       const QString& ownAppId, int timeoutMs);
    ~ForeignToplevelList() override;

    Protocol protocol() const override { return Protocol::wlroots; }
    void activate(quint32 window) override;
    void close(quint32 window) override;
    void minimize(quint32 window) override;

    struct Handle;
    struct Listener;

private:
    using WaylandWindowList::WaylandWindowList;
    zwlr_foreign_toplevel_handle_v1* handle(quint32 window) const;
    // Applies what the handle's events since its last batch say, its outputs by name.
    void apply(Handle& h);

    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    QHash<quint32, std::shared_ptr<Handle>> handles_;
    // The outputs by name (wl_output version 4), on a registry of this list's own so that
    // outputs that come later are bound too; a name is empty once its output is gone.
    struct Output {
        uint32_t global = 0;
        QString name;
    };
    wl_registry* outputRegistry_ = nullptr;
    QHash<wl_output*, Output> outputs_;
};

} // namespace ovelin
