#include "platform/linux/CanberraSounds.h"

#include <canberra.h>

namespace ovelin {

CanberraSounds::CanberraSounds() = default;

CanberraSounds::~CanberraSounds() {
    if (context_)
        ca_context_destroy(context_);
}

void CanberraSounds::play(const QString& eventId) {
    if (unavailable_)
        return;
    if (!context_) {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            unavailable_ = true;
            return;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Ovelin",
                                CA_PROP_APPLICATION_ID, "ovelin", nullptr);
    }
    // Errors (no device, no such event in the theme) mean no sound, nothing more.
    ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId.toUtf8().constData(), nullptr);
}

} // namespace ovelin
