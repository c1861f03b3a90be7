/*
 * Raises three termination signals in the test's own process and checks that each comes out as a
 * Qt signal.
 */
#include "app/TerminationSignals.h"

#include <QSignalSpy>
#include <csignal>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

TEST(TerminationSignals, EachSignalArrivesInTheEventLoopAndTheProcessLives) {
    TerminationSignals signals_;
    ASSERT_TRUE(signals_.isInstalled());
    QSignalSpy received(&signals_, &TerminationSignals::received);
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        received.clear();
        ASSERT_EQ(std::raise(number), 0);
        // The handler has already run when raise() returns; only the event loop, turned by wait(),
        // may deliver.
        EXPECT_EQ(received.count(), 0) << "never from inside the handler";
        ASSERT_TRUE(received.wait(5000));
        EXPECT_EQ(received.first().first().toInt(), number);
    }
}

} // namespace
} // namespace ovelin
