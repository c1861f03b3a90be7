#include "platform/linux/CanberraSounds.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

constexpr int kWaitMs = 10000;

} // namespace

// A real ALSA device of the test's own: the "file" plugin over a null card writes every sample
// played to a file, so what libcanberra plays can be seen without a sound card.
TEST(CanberraSounds, PlaysThemeEventsAndIgnoresOthers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString played = dir.filePath("played.raw");
    const QString config = dir.filePath("asound.conf");
    QFile conf(config);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("pcm.!default { type file slave.pcm \"null\" file \"" + played.toUtf8() +
               "\" format \"raw\" }\npcm.null { type null }\n");
    conf.close();
    qputenv("ALSA_CONFIG_PATH", config.toUtf8());
    qputenv("CANBERRA_DRIVER", "alsa");

    CanberraSounds sounds;
    // An event no theme has: nothing is opened, nothing plays, and it can be repeated.
    sounds.play(QStringLiteral("no-such-event-in-any-theme"));
    sounds.play(QStringLiteral("no-such-event-in-any-theme"));
    EXPECT_FALSE(QFileInfo::exists(played));
    // The event the timer plays: its samples reach the device.
    sounds.play(QStringLiteral("complete"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(played).size() > 0; }, kWaitMs));
    qunsetenv("ALSA_CONFIG_PATH");
    qunsetenv("CANBERRA_DRIVER");
}
