/*
 * Drives ReduceMotionSetting from two sources, a kdeglobals file in a temporary directory and a
 * GSettings object held in memory. Each test changes its source while the setting is alive, then
 * lets qWaitFor run the event loop until reduceMotion() follows or kWaitMs runs out.
 */
#include "platform/linux/ReduceMotionSetting.h"

#include <gio/gio.h>
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

constexpr int kWaitMs = 10000;

// Written the way KDE writes it: a new file renamed over the old one.
void writeKdeglobals(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Until commit() renames the temporary file, the path keeps its old content. A failed ASSERT
    // here leaves only this helper, not the calling test.
    ASSERT_TRUE(file.commit());
}

} // namespace

TEST(ReduceMotionSetting, FollowsKdeglobalsAsItIsCreatedReplacedAndRemoved) {
    QTemporaryDir config;
    const QString path = config.filePath("kdeglobals");
    ReduceMotionSetting setting(nullptr, path);
    EXPECT_FALSE(setting.reduceMotion());

    // Each row flips the value, so a row the setting missed cannot pass on its predecessor's.
    const struct {
        QByteArray text;
        // The reduceMotion() expected for the text: factor 0 under [KDE] gives true, while 0.5, a
        // 0 under [General] or unparsable text gives false.
        bool off;
    } cases[] = {
        {"[KDE]\nAnimationDurationFactor=0\n", true},
        {"[KDE]\nAnimationDurationFactor=0.5\n", false},
        {"[KDE]\nAnimationDurationFactor=0\nSingleClick=false\n", true},
        {"[General]\nAnimationDurationFactor=0\n", false},
        {"[KDE]\nAnimationDurationFactor=0\n", true},
        {"not a key file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_NE(setting.reduceMotion(), c.off) << "the row before leaves the other value";
        writeKdeglobals(path, c.text);
        EXPECT_TRUE(QTest::qWaitFor([&] { return setting.reduceMotion() == c.off; }, kWaitMs));
    }
    // The last row left the value false, so it must be true again for the removal to show a
    // change.
    writeKdeglobals(path, "[KDE]\nAnimationDurationFactor=0\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return setting.reduceMotion(); }, kWaitMs));
    QFile::remove(path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !setting.reduceMotion(); }, kWaitMs));
}

TEST(ReduceMotionSetting, FollowsGnomeEnableAnimations) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE)
               : nullptr;
    if (!schema)
        GTEST_SKIP() << "gsettings-desktop-schemas is not installed";
    // Writes stay in this process and never reach the user's own desktop settings.
    GSettingsBackend* backend = g_memory_settings_backend_new();
    GSettings* settings = g_settings_new_full(schema, backend, nullptr);
    g_settings_schema_unref(schema);

    const guint changed = g_signal_lookup("changed", G_TYPE_SETTINGS);
    const GQuark key = g_quark_from_static_string("enable-animations");
    // FALSE leaves blocked handlers out, so this is true only while an active handler for this key
    // is connected.
    const auto handled = [&] { return g_signal_has_handler_pending(settings, changed, key, FALSE); };
    // No kdeglobals is ever written here, so GSettings alone decides the value.
    QTemporaryDir config;
    {
        // Set before construction to check the initial read; the sense is inverted, animations off
        // meaning reduced motion.
        g_settings_set_boolean(settings, "enable-animations", FALSE);
        ReduceMotionSetting setting(settings, config.filePath("kdeglobals"));
        EXPECT_TRUE(setting.reduceMotion());
        EXPECT_TRUE(handled());
        // One reference is the test's, the other the setting's.
        EXPECT_EQ(G_OBJECT(settings)->ref_count, 2u);
        g_settings_set_boolean(settings, "enable-animations", TRUE);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !setting.reduceMotion(); }, kWaitMs));
        g_settings_set_boolean(settings, "enable-animations", FALSE);
        EXPECT_TRUE(QTest::qWaitFor([&] { return setting.reduceMotion(); }, kWaitMs));
    }
    // The setting let go of its handler and its reference: later changes reach nothing.
    EXPECT_FALSE(handled());
    EXPECT_EQ(G_OBJECT(settings)->ref_count, 1u);
    g_object_unref(settings);
    g_object_unref(backend);
}
