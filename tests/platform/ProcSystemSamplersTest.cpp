#include "platform/linux/ProcSystemSamplers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

TEST(ProcSystemSamplers, ReadsRecordedFiles) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("net"));
    write(root.filePath("stat"), "cpu  10 2 5 80 3 0 0 0 0 0\n");
    write(root.filePath("meminfo"), "MemTotal: 1000 kB\nMemAvailable: 250 kB\n");
    write(root.filePath("net/dev"), "h|\nh|\n lo: 5 0 0 0 0 0 0 0 5\n e: 7 0 0 0 0 0 0 0 3\n");
    ProcSystemSamplers samplers(root.path());
    EXPECT_EQ(samplers.cpuTicks(), (QList<std::uint64_t>{10, 5, 83, 2}));
    EXPECT_DOUBLE_EQ(samplers.memoryUsage(), 75);
    EXPECT_EQ(samplers.networkBytes(), 10u);

    // Each call reads what the file says now (the files stay open between calls), and a file
    // that was empty or missing for a while is read again once it is back.
    write(root.filePath("stat"), "cpu  20 4 10 160 6 0 0 0 0 0\n");
    EXPECT_EQ(samplers.cpuTicks(), (QList<std::uint64_t>{20, 10, 166, 4}));
    write(root.filePath("meminfo"), "");
    EXPECT_DOUBLE_EQ(samplers.memoryUsage(), 0);
    write(root.filePath("meminfo"), "MemTotal: 1000 kB\nMemAvailable: 500 kB\n");
    EXPECT_DOUBLE_EQ(samplers.memoryUsage(), 50);

    // A machine with many CPUs and interrupts: the aggregate line comes first, whatever
    // follows it.
    QByteArray big = "cpu  30 6 15 240 9 0 0 0 0 0\n";
    for (int cpu = 0; cpu < 256; ++cpu)
        big += "cpu" + QByteArray::number(cpu) + " 1 2 3 4 5 6 7 8 9 10\n";
    big += "intr " + QByteArray(20000, '1') + "\n";
    write(root.filePath("stat"), big);
    EXPECT_EQ(samplers.cpuTicks(), (QList<std::uint64_t>{30, 15, 249, 6}));
    EXPECT_EQ(samplers.networkBytes(), 10u);

    ProcSystemSamplers missing(root.filePath("absent"));
    EXPECT_FALSE(missing.cpuTicks());
    EXPECT_DOUBLE_EQ(missing.memoryUsage(), 0);
    EXPECT_EQ(missing.networkBytes(), 0u);
}

TEST(ProcSystemSamplers, LiveMachine) {
    ProcSystemSamplers samplers;
    const auto first = samplers.cpuTicks();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 4);
    EXPECT_GT((*first)[0] + (*first)[1] + (*first)[2] + (*first)[3], 0u);
    const auto second = samplers.cpuTicks();
    ASSERT_TRUE(second);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE((*second)[i], (*first)[i]); // cumulative

    const double memory = samplers.memoryUsage();
    EXPECT_GT(memory, 0);
    EXPECT_LE(memory, 100);
    samplers.networkBytes(); // any total, including 0 in a network-less sandbox, is valid
}
