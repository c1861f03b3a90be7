/*
 * Feeds chosen counters and clock steps to the meters and checks the figures they publish. CPU
 * load and network rate come from the difference between two samples, so the tests take a baseline
 * sample before expecting a value. Memory is taken directly from one reading. Broken or backward
 * readings must neither produce a false peak nor spoil the following samples.
 */
#include "services/ActivityMeters.h"
#include "fakes/Fakes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// The clock and samplers are declared before the meters that use them, so they are constructed
// first and destroyed last.
struct ActivityMetersTest : testing::Test {
    FakeClock clock;
    FakeSamplers samplers;
    ActivityMeters meters{&samplers, clock};
};

TEST_F(ActivityMetersTest, CpuLoadFromTickDeltas) {
    using Ticks = QList<std::uint64_t>;
    struct Case {
        const char* name;
        std::optional<Ticks> second;
        double expected;
    };
    const Ticks first{1000, 500, 4000, 10};
    // Outside the 0 to 100 range of a load, so it cannot be mistaken for an expected result.
    constexpr double kUnchanged = -1;
    // The third counter is idle time. From the first sample the deltas are 30, 10, 60 and 0, so 40
    // of 100 ticks were busy. No ticks at all must give 0 instead of a division by zero.
    const Case cases[] = {
        {"40 percent", Ticks{1030, 510, 4060, 10}, 40},
        {"no change", first, 0},
        {"different length", Ticks{1030, 510, 4060}, kUnchanged},
        {"counter went back", Ticks{900, 510, 4060, 10}, kUnchanged},
        {"sample failed", std::nullopt, kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own meters, so no baseline carries over.
        ActivityMeters m(&samplers, clock);
        samplers.ticks = Ticks{0, 0, 0, 0};
        m.sample(); // the baseline
        samplers.ticks = Ticks{7, 0, 93, 0};
        m.sample();
        ASSERT_DOUBLE_EQ(m.cpuLoad(), 7);
        samplers.ticks = first;
        m.sample();
        // About 28 here, which differs from both 0 and 40, so keeping the old value and computing
        // a new one can be told apart.
        const double before = m.cpuLoad();
        samplers.ticks = c.second;
        m.sample();
        EXPECT_DOUBLE_EQ(m.cpuLoad(), c.expected == kUnchanged ? before : c.expected);
        EXPECT_GE(m.cpuLoad(), 0);
        EXPECT_LE(m.cpuLoad(), 100);
    }
}

// A failed sample discards the baseline. Had the first one been kept, the third sample would show
// 100 busy of 200 ticks, or 50, instead of 0. The last deltas, 75 and 25, give 75.
TEST_F(ActivityMetersTest, CpuRecoversAfterABrokenSample) {
    samplers.ticks = QList<std::uint64_t>{100, 0, 100, 0};
    meters.sample();
    samplers.ticks.reset();
    meters.sample();
    samplers.ticks = QList<std::uint64_t>{200, 0, 200, 0}; // only re-establishes the baseline
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.cpuLoad(), 0);
    samplers.ticks = QList<std::uint64_t>{275, 0, 225, 0};
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.cpuLoad(), 75);
}

TEST_F(ActivityMetersTest, NetworkRateFromByteTotals) {
    struct Case {
        const char* name;
        std::uint64_t second;
        double seconds;
        double expected;
    };
    constexpr double kUnchanged = -1;
    // The rate before the last sample is (10000 - 100) / 10 = 990. The first case then gives
    // (61200 - 10000) / 5 = 10240. A smaller total reads as 0, and without elapsed time the 990
    // stays.
    const Case cases[] = {
        {"10 KB/s", 61200, 5, 10240},
        {"total dropped", 500, 5, 0},
        {"clock went back", 61200, -3, kUnchanged},
        {"same instant", 61200, 0, kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActivityMeters m(&samplers, clock);
        // Starts at 1 because a total of 0 counts as unreadable and would set no baseline.
        samplers.bytes = 1;
        m.sample();
        clock.advance(1);
        samplers.bytes = 100;
        m.sample();
        ASSERT_DOUBLE_EQ(m.networkRate(), 99);
        samplers.bytes = 10000;
        clock.advance(10);
        m.sample();
        clock.advance(c.seconds);
        samplers.bytes = c.second;
        const double before = m.networkRate();
        m.sample();
        EXPECT_DOUBLE_EQ(m.networkRate(), c.expected == kUnchanged ? before : c.expected);
    }
}

TEST_F(ActivityMetersTest, UnreadableNetworkTotalIsNoBaseline) {
    samplers.bytes = 50'000'000'000; // since boot
    meters.sample();
    samplers.bytes = 0; // one unreadable sample
    clock.advance(5);
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.networkRate(), 0);
    samplers.bytes = 50'000'001'000;
    clock.advance(5);
    meters.sample();
    // Nor 100, which the first total would give over the ten seconds: the unreadable sample drops
    // that baseline too.
    EXPECT_DOUBLE_EQ(meters.networkRate(), 0); // not 10 GB/s
    samplers.bytes = 50'000'006'000;
    clock.advance(5);
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.networkRate(), 1000);
}

TEST_F(ActivityMetersTest, MemoryIsKeptInRangeAndSignalledOnlyWhenItChanges) {
    QSignalSpy changed(&meters, &ActivityMeters::memoryUsageChanged);
    samplers.memory = 42;
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.memoryUsage(), 42);
    meters.sample();
    // The one signal is for the step from 0 to 42.
    EXPECT_EQ(changed.count(), 1) << "an unchanged reading repaints nothing";
    // Readings outside 0 to 100 are clamped to the nearer end.
    samplers.memory = 250;
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.memoryUsage(), 100);
    samplers.memory = -3;
    meters.sample();
    EXPECT_DOUBLE_EQ(meters.memoryUsage(), 0);
}

TEST_F(ActivityMetersTest, WithoutSamplersEverythingStaysZero) {
    // Null samplers are allowed; the clock is still required.
    ActivityMeters none(nullptr, clock);
    none.sample();
    EXPECT_DOUBLE_EQ(none.cpuLoad(), 0);
    EXPECT_DOUBLE_EQ(none.memoryUsage(), 0);
    EXPECT_DOUBLE_EQ(none.networkRate(), 0);
}

} // namespace
