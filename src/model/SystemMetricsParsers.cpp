#include "model/SystemMetricsParsers.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace ovelin::SystemMetricsParsers {

namespace {

std::optional<std::uint64_t> toU64(const QByteArray& field) {
    bool ok = false;
    const qulonglong value = field.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

// The value of a "Key:   1234 kB" line of /proc/meminfo.
std::optional<std::uint64_t> meminfoField(const QList<QByteArray>& lines, const QByteArray& key) {
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon) != key)
            continue;
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        return parts.isEmpty() ? std::nullopt : toU64(parts.first());
    }
    return std::nullopt;
}

} // namespace

std::optional<QList<std::uint64_t>> cpuTicks(const QByteArray& procStat) {
    // cpu  user nice system idle iowait irq softirq steal guest guest_nice
    for (const QByteArray& line : procStat.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.first() != "cpu")
            continue;
        if (fields.size() < 5)
            return std::nullopt;
        std::uint64_t values[8] = {};
        const qsizetype available = std::min<qsizetype>(fields.size() - 1, 8);
        for (qsizetype i = 0; i < available; ++i) {
            const std::optional<std::uint64_t> v = toU64(fields[i + 1]);
            if (!v)
                return std::nullopt;
            values[i] = *v;
        }
        // Busy is everything but idle and iowait: time spent in interrupts and time stolen by
        // the hypervisor count as system time. Guest time is already inside user and nice.
        const std::uint64_t user = values[0], nice = values[1];
        const std::uint64_t system =
            saturatingAdd(saturatingAdd(values[2], values[5]), saturatingAdd(values[6], values[7]));
        const std::uint64_t idle = saturatingAdd(values[3], values[4]);
        return QList<std::uint64_t>{user, system, idle, nice};
    }
    return std::nullopt;
}

std::optional<double> memoryUsage(const QByteArray& procMeminfo) {
    const QList<QByteArray> lines = procMeminfo.split('\n');
    const std::optional<std::uint64_t> total = meminfoField(lines, "MemTotal");
    const std::optional<std::uint64_t> available = meminfoField(lines, "MemAvailable");
    if (!total || !available || *total == 0)
        return std::nullopt;
    const std::uint64_t used = *available >= *total ? 0 : *total - *available;
    return std::clamp(static_cast<double>(used) / static_cast<double>(*total) * 100, 0.0, 100.0);
}

std::uint64_t networkBytes(const QByteArray& procNetDev) {
    // "  eth0: rxbytes rxpackets ... (8 receive fields) txbytes ..."; the two header lines
    // have no colon before their first '|'.
    constexpr qsizetype kTransmitBytes = 8;
    QSet<QByteArray> seen;
    std::uint64_t total = 0;
    for (const QByteArray& line : procNetDev.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        if (name.isEmpty() || name.contains('|') || name == "lo")
            continue;
        if (seen.contains(name))
            continue;
        seen.insert(name);
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        if (fields.size() <= kTransmitBytes)
            continue;
        const std::optional<std::uint64_t> rx = toU64(fields[0]);
        const std::optional<std::uint64_t> tx = toU64(fields[kTransmitBytes]);
        if (rx && tx)
            total = saturatingAdd(total, saturatingAdd(*rx, *tx));
    }
    return total;
}

} // namespace ovelin::SystemMetricsParsers
