#pragma once

#include "platform/api/SystemServices.h"

struct ca_context;

namespace ovelin {

// Freedesktop sound-theme events through libcanberra. Playback is asynchronous; without a
// sound device or theme it silently plays nothing. Main thread only.
class CanberraSounds final : public Sounds {
public:
    CanberraSounds();
    ~CanberraSounds() override;
    CanberraSounds(const CanberraSounds&) = delete;
    CanberraSounds& operator=(const CanberraSounds&) = delete;

    void play(const QString& eventId) override;

private:
    ca_context* context_ = nullptr; // created on first use
    bool unavailable_ = false;
};

} // namespace ovelin
