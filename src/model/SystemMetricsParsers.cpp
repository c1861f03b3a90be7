#include "model/SystemMetricsParsers.h"

#include <QVarLengthArray>
#include <algorithm>
#include <limits>

namespace ovelin::SystemMetricsParsers {

namespace {

// These run every few seconds on whole procfs files (/proc/stat's interrupt line alone holds
// thousands of numbers), so they walk views of the text and copy nothing.

// The line at the front of `rest`, which moves past it.
QByteArrayView takeLine(QByteArrayView& rest) {
    const qsizetype end = rest.indexOf('\n');
    const QByteArrayView line = end < 0 ? rest : rest.first(end);
    rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    return line;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The next blank-separated field of `rest`, which moves past it; empty at the end.
QByteArrayView takeField(QByteArrayView& rest) {
    qsizetype begin = 0;
    while (begin < rest.size() && isBlank(rest[begin]))
        ++begin;
    qsizetype end = begin;
    while (end < rest.size() && !isBlank(rest[end]))
        ++end;
    const QByteArrayView field = rest.sliced(begin, end - begin);
    rest = rest.sliced(end);
    return field;
}

std::optional<std::uint64_t> toU64(QByteArrayView field) {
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

} // namespace

std::optional<QList<std::uint64_t>> cpuTicks(QByteArrayView procStat) {
    // cpu  user nice system idle iowait irq softirq steal guest guest_nice
    while (!procStat.isEmpty()) {
        QByteArrayView fields = takeLine(procStat);
        if (takeField(fields) != "cpu")
            continue;
        std::uint64_t values[8] = {};
        qsizetype count = 0;
        for (QByteArrayView field = takeField(fields); !field.isEmpty() && count < 8;
             field = takeField(fields)) {
            const std::optional<std::uint64_t> v = toU64(field);
            if (!v)
                return std::nullopt;
            values[count++] = *v;
        }
        if (count < 4)
            return std::nullopt;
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

std::optional<double> memoryUsage(QByteArrayView procMeminfo) {
    // "Key:   1234 kB" lines; the two wanted are near the top.
    std::optional<std::uint64_t> total, available;
    while (!procMeminfo.isEmpty() && !(total && available)) {
        const QByteArrayView line = takeLine(procMeminfo);
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView key = line.first(colon);
        std::optional<std::uint64_t>* field = key == "MemTotal"       ? &total
                                              : key == "MemAvailable" ? &available
                                                                      : nullptr;
        if (!field || field->has_value())
            continue;
        QByteArrayView rest = line.sliced(colon + 1);
        *field = toU64(takeField(rest));
    }
    if (!total || !available || *total == 0)
        return std::nullopt;
    const std::uint64_t used = *available >= *total ? 0 : *total - *available;
    return std::clamp(static_cast<double>(used) / static_cast<double>(*total) * 100, 0.0, 100.0);
}

std::uint64_t networkBytes(QByteArrayView procNetDev) {
    // "  eth0: rxbytes rxpackets ... (8 receive fields) txbytes ..."; the two header lines
    // have no colon before their first '|'.
    constexpr qsizetype kTransmitBytes = 8;
    QVarLengthArray<QByteArrayView, 8> seen;
    std::uint64_t total = 0;
    while (!procNetDev.isEmpty()) {
        const QByteArrayView line = takeLine(procNetDev);
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArrayView name = line.first(colon).trimmed();
        if (name.isEmpty() || name.contains('|') || name == "lo")
            continue;
        if (std::find(seen.cbegin(), seen.cend(), name) != seen.cend())
            continue;
        seen.append(name);
        QByteArrayView rest = line.sliced(colon + 1);
        std::optional<std::uint64_t> rx, tx;
        for (qsizetype i = 0; i <= kTransmitBytes; ++i) {
            const QByteArrayView field = takeField(rest);
            if (field.isEmpty())
                break;
            if (i == 0)
                rx = toU64(field);
            else if (i == kTransmitBytes)
                tx = toU64(field);
        }
        if (rx && tx)
            total = saturatingAdd(total, saturatingAdd(*rx, *tx));
    }
    return total;
}

} // namespace ovelin::SystemMetricsParsers
