#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstdint>
#include <optional>

// Pure readers of the kernel's text statistics; the platform layer reads the files.
namespace ovelin::SystemMetricsParsers {

// The aggregate "cpu" line of /proc/stat as cumulative ticks: user, system, idle, nice.
// iowait counts as idle; irq, softirq and steal count as system. Nothing when the line is missing
// or malformed.
std::optional<QList<std::uint64_t>> cpuTicks(QByteArrayView procStat);

// Percent of memory in use from /proc/meminfo: (MemTotal - MemAvailable) / MemTotal, 0...100.
// Nothing when either field is missing or MemTotal is 0.
std::optional<double> memoryUsage(QByteArrayView procMeminfo);

// Received + sent bytes from /proc/net/dev over every interface except loopback ("lo"),
// each interface name counted once. 0 when nothing can be read.
std::uint64_t networkBytes(QByteArrayView procNetDev);

} // namespace ovelin::SystemMetricsParsers
