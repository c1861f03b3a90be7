/*
 * Asks the compositor for activation tokens and hands each result to a callback. requestToken()
 * stores a Pending record under a request number and starts a timer; the token event and the timer
 * both end in answer(), where whichever comes first removes the record and the later one finds
 * nothing. Both reach answer() through context_, so destroying the object cancels them.
 */
#include "platform/linux/XdgActivation.h"

#include "platform/linux/WaylandConnection.h"

#include <QTimer>
#include <wayland-client.h>
#include <xdg-activation-v1-client-protocol.h>

namespace ovelin {

struct XdgActivation::Pending {
    XdgActivation* owner = nullptr;
    quint64 request = 0;
    xdg_activation_token_v1* token = nullptr;
    std::function<void(const QString&)> done;

    // Destroying the proxy also detaches the listener, whose data pointer is this record.
    ~Pending() { xdg_activation_token_v1_destroy(token); }

    static void tokenDone(void* data, xdg_activation_token_v1*, const char* token) {
        const auto* p = static_cast<Pending*>(data);
        // Answered from the event loop, never inside the dispatch that delivered it.
        QMetaObject::invokeMethod(
            &p->owner->context_,
            [owner = p->owner, request = p->request, value = QString::fromUtf8(token)] {
                owner->answer(request, value);
            },
            Qt::QueuedConnection);
    }
};

std::unique_ptr<XdgActivation> XdgActivation::create(std::shared_ptr<WaylandConnection> c) {
    if (!c)
        return nullptr;
    const auto global = c->global(xdg_activation_v1_interface.name);
    if (!global)
        return nullptr;
    auto* activation = static_cast<xdg_activation_v1*>(
        wl_registry_bind(c->registry(), global->name, &xdg_activation_v1_interface, 1));
    c->watch();
    return std::unique_ptr<XdgActivation>(new XdgActivation(std::move(c), activation));
}

XdgActivation::XdgActivation(std::shared_ptr<WaylandConnection> c, xdg_activation_v1* activation)
    : connection_(std::move(c)), activation_(activation) {}

XdgActivation::~XdgActivation() {
    // Token proxies go before the activation object they came from, and the flush sends these
    // destroy requests.
    pending_.clear();
    xdg_activation_v1_destroy(activation_);
    connection_->flush();
}

void XdgActivation::requestToken(const QString& appId, int timeoutMs,
                                 std::function<void(const QString&)> done) {
    auto p = std::make_unique<Pending>();
    p->owner = this;
    // The timer and queued answer carry this number, not a pointer, since the record may be gone
    // when they run.
    p->request = nextRequest_++;
    p->done = std::move(done);
    p->token = xdg_activation_v1_get_activation_token(activation_);
    // Static because libwayland keeps the pointer to the listener.
    static const xdg_activation_token_v1_listener listener = {Pending::tokenDone};
    xdg_activation_token_v1_add_listener(p->token, &listener, p.get());
    if (!appId.isEmpty())
        xdg_activation_token_v1_set_app_id(p->token, appId.toUtf8().constData());
    xdg_activation_token_v1_commit(p->token);
    connection_->flush();
    QTimer::singleShot(timeoutMs, &context_,
                       [this, request = p->request] { answer(request, QString()); });
    pending_.emplace(p->request, std::move(p));
}

void XdgActivation::answer(quint64 request, const QString& token) {
    const auto it = pending_.find(request);
    if (it == pending_.end())
        return; // answered already
    // Moved out first: erasing destroys the record, and done may call requestToken() again and
    // change the map.
    const std::function<void(const QString&)> done = std::move(it->second->done);
    pending_.erase(it);
    done(token);
}

} // namespace ovelin
