/*
 * Checks the text of startup notification messages, compared byte for byte, and the environment a
 * launch context hands to a started application, without launching anything.
 */
#include "platform/linux/StartupNotification.h"

#include "platform/linux/DisplayBackend.h"

#include <gtest/gtest.h>

using namespace ovelin;

TEST(StartupNotification, QuotesValuesThatNeedIt) {
    const struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {"plain", "new: KEY=plain"},
        {"two words", R"(new: KEY="two words")"},
        {R"(say "hi")", R"(new: KEY="say \"hi\"")"},
        {R"(back\slash)", R"(new: KEY="back\\slash")"},
        {"", R"(new: KEY="")"},
        {"ünï", "new: KEY=ünï"},
    };
    // An empty value still gets its quotes, so the key never ends in a bare equals sign; non-ASCII
    // text alone needs none and stays UTF-8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StartupNotification::message("new", {{"KEY", QString::fromUtf8(c.value)}}),
                  QByteArray(c.expected));
    }
    EXPECT_EQ(StartupNotification::message("remove", {{"ID", "a"}, {"SCREEN", "0"}}),
              "remove: ID=a SCREEN=0");
}

namespace ovelin {
namespace {

// Ovelin turns Qt's EGL integration off for itself on Wayland; an application started from the
// dock must get OpenGL as the session gives it, and a value the user chose stays.
TEST(StartupNotification, LaunchedApplicationsDoNotInheritOvelinsBufferChoice) {
    // Returns what a launched application would see when this process has the variable set to
    // value; nullopt means it is absent, which differs from empty.
    const auto inherited = [](const char* value) -> std::optional<QByteArray> {
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", value);
        GAppLaunchContext* context = StartupNotification::newContext(std::nullopt);
        gchar** environment = g_app_launch_context_get_environment(context);
        const gchar* found = g_environ_getenv(environment, "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
        std::optional<QByteArray> result;
        // The found pointer points into the environment array, so its bytes are copied before
        // g_strfreev releases them.
        if (found)
            result = QByteArray(found);
        g_strfreev(environment);
        g_object_unref(context);
        // Keeps the setting from leaking into later tests in this process.
        qunsetenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
        return result;
    };
    EXPECT_EQ(inherited(noBufferIntegration), std::nullopt);
    EXPECT_EQ(inherited("wayland-egl"), QByteArray("wayland-egl"));
}

} // namespace
} // namespace ovelin
