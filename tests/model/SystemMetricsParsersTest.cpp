/*
 * Feeds small samples of Linux /proc text to three parsers and checks exact results. cpuTicks
 * returns four counters, or nothing when the aggregate line can't be read; memoryUsage returns a
 * percentage or nothing; networkBytes returns one total, which is 0 for empty text. Each test
 * brings its own text, so results don't depend on the machine.
 */
#include "model/SystemMetricsParsers.h"

#include <gtest/gtest.h>

using namespace ovelin;
namespace P = SystemMetricsParsers;

TEST(SystemMetricsParsers, CpuLineBusyIsAllButIdleAndIowait) {
    const QByteArray stat = "cpu  4705 150 1120 16250 520 0 12 0 0 0\n"
                            "cpu0 2352 75 560 8125 260 0 6 0 0 0\n"
                            "intr 123456 0 0\n";
    // The result order is user, system, idle, nice, so the second column comes last. System
    // includes irq, softirq and steal: 1120 + 0 + 12 + 0 = 1132. Idle includes iowait: 16250 + 520
    // = 16770.
    EXPECT_EQ(P::cpuTicks(stat), (QList<std::uint64_t>{4705, 1132, 16770, 150}));
    // Kernels before 2.5.41 have no iowait column.
    EXPECT_EQ(P::cpuTicks("cpu 1 2 3 4\n"), (QList<std::uint64_t>{1, 3, 4, 2}));
    // A busy network host in a virtual machine: interrupts and stolen time are busy time;
    // guest time is already part of user time.
    EXPECT_EQ(P::cpuTicks("cpu 100 0 50 400 30 20 70 60 40 0\n"),
              (QList<std::uint64_t>{100, 200, 430, 0}));
    // 64-bit counters beyond 32 bits are kept whole.
    EXPECT_EQ(P::cpuTicks("cpu 8589934592 0 0 1 0\n"),
              (QList<std::uint64_t>{8589934592ULL, 0, 1, 0}));
}

TEST(SystemMetricsParsers, UnreadableCpuText) {
    // One bad column rejects the whole line rather than counting as 0, and a cpu0 line can't stand
    // in for the aggregate one.
    const QByteArray cases[] = {"", "cpu0 1 2 3 4 5\n", "cpu 1 2 3\n", "cpu 1 2 x 4 5\n",
                                "cpu -1 2 3 4 5\n"};
    for (const QByteArray& text : cases)
        EXPECT_FALSE(P::cpuTicks(text)) << text.constData();
}

TEST(SystemMetricsParsers, MemoryInUseIsTotalMinusAvailable) {
    const QByteArray meminfo = "MemTotal:        8000000 kB\n"
                               "MemFree:          500000 kB\n"
                               "MemAvailable:    2000000 kB\n"
                               "Buffers:          100000 kB\n";
    EXPECT_DOUBLE_EQ(*P::memoryUsage(meminfo), 75);
    // More available than total is held at 0 instead of giving -300.
    EXPECT_DOUBLE_EQ(*P::memoryUsage("MemTotal: 100 kB\nMemAvailable: 400 kB\n"), 0);
    EXPECT_FALSE(P::memoryUsage("MemTotal: 100 kB\nMemFree: 50 kB\n")); // no MemAvailable
    EXPECT_FALSE(P::memoryUsage("MemTotal: 0 kB\nMemAvailable: 0 kB\n"));
    EXPECT_FALSE(P::memoryUsage(""));
}

TEST(SystemMetricsParsers, NetworkBytesSkipLoopbackAndRepeats) {
    const QByteArray dev =
        "Inter-|   Receive                                                |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets "
        "errs drop fifo colls carrier compressed\n"
        "    lo: 9999999    100    0    0    0     0          0         0  9999999     100    "
        "0    0    0     0       0          0\n"
        "  eth0:    1000      10    0    0    0     0          0         0      500       5    "
        "0    0    0     0       0          0\n"
        "  eth0:    7777      10    0    0    0     0          0         0     7777       5    "
        "0    0    0     0       0          0\n"
        "wlan0:0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "lowpan0: 20 0 0 0 0 0 0 0 30 0 0 0 0 0 0 0\n"
        "broken: 12 13\n";
    // eth0 gives 1000 + 500 from its first line only, and lowpan0 gives 20 + 30: its name starts
    // with "lo" but isn't loopback. The short "broken" line adds nothing.
    EXPECT_EQ(P::networkBytes(dev), 1550u);
    EXPECT_EQ(P::networkBytes(""), 0u);
}
