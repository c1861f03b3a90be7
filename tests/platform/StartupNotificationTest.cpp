/*
 * Checks the exact bytes StartupNotification::message builds: the message type, a colon, then
 * KEY=value pairs. A value is quoted when it is empty or holds a space, quote or backslash; the
 * latter two are also backslash-escaped.
 */
#include "platform/linux/StartupNotification.h"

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StartupNotification::message("new", {{"KEY", QString::fromUtf8(c.value)}}),
                  QByteArray(c.expected));
    }
    // Pairs keep the order given.
    EXPECT_EQ(StartupNotification::message("remove", {{"ID", "a"}, {"SCREEN", "0"}}),
              "remove: ID=a SCREEN=0");
}
