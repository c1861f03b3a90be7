#include "platform/linux/CanberraSounds.h"

#include <gtest/gtest.h>

using namespace ovelin;

// Without a sound device, or for an event the theme lacks, playing is a quiet no-op that can
// be repeated; it must neither crash nor block.
TEST(CanberraSounds, PlaysOrStaysSilent) {
    CanberraSounds sounds;
    sounds.play(QStringLiteral("complete"));
    sounds.play(QStringLiteral("no-such-event-in-any-theme"));
    sounds.play(QStringLiteral("complete"));
}
