#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>

struct xdg_activation_v1;

namespace ovelin {

class WaylandConnection;

// Activation tokens (xdg_activation_v1) for the applications Ovelin launches, so compositors
// that keep new windows from stealing focus (KWin) bring them to the front. Asked on Ovelin's
// own connection, so a token names neither the click's serial nor its surface (both belong to
// Qt's connection): KWin grants one to the program it gives its window list, sway focuses new
// windows anyway. Main thread only.
class XdgActivation {
public:
    // Nothing when the compositor offers no activation.
    static std::unique_ptr<XdgActivation> create(std::shared_ptr<WaylandConnection> c);
    ~XdgActivation();

    // Calls done with a token for launching appId (a desktop file id, may be empty), or with
    // an empty one when the compositor has not answered within timeoutMs. Never calls it
    // before returning.
    void requestToken(const QString& appId, int timeoutMs,
                      std::function<void(const QString& token)> done);

    struct Pending;

private:
    XdgActivation(std::shared_ptr<WaylandConnection> c, xdg_activation_v1* activation);
    void answer(quint64 request, const QString& token);

    std::shared_ptr<WaylandConnection> connection_;
    xdg_activation_v1* activation_;
    // Requests under way, dropped unanswered with this object, as are the timers and answers
    // queued on the context.
    std::unordered_map<quint64, std::unique_ptr<Pending>> pending_;
    quint64 nextRequest_ = 1;
    QObject context_;
};

} // namespace ovelin
