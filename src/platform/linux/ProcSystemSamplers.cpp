#include "platform/linux/ProcSystemSamplers.h"

#include "model/SystemMetricsParsers.h"

namespace ovelin {

namespace {
// Far beyond /proc/meminfo, and /proc/net/dev with a few hundred interfaces.
constexpr qsizetype kWholeFile = 64 * 1024;
} // namespace

// procfs files report size 0, so read until the end rather than by size. The file stays open:
// reading again from offset 0 makes the kernel produce fresh contents, without the path walk
// and stat calls of opening it anew every five seconds.
std::optional<QByteArrayView> ProcSystemSamplers::read(QFile& file, const QString& name,
                                                       qsizetype limit) {
    if (!file.isOpen()) {
        file.setFileName(procRoot_ + name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return std::nullopt;
    } else if (!file.seek(0)) {
        file.close();
        return std::nullopt;
    }
    if (buffer_.size() < limit)
        buffer_.resize(limit);
    qsizetype size = 0;
    while (size < limit) {
        const qint64 n = file.read(buffer_.data() + size, limit - size);
        if (n <= 0)
            break;
        size += n;
    }
    if (size == 0) {
        file.close(); // opened afresh next time
        return std::nullopt;
    }
    return QByteArrayView(buffer_.constData(), size);
}

ProcSystemSamplers::ProcSystemSamplers(QString procRoot) : procRoot_(std::move(procRoot)) {}

std::optional<QList<std::uint64_t>> ProcSystemSamplers::cpuTicks() {
    // Only the first line is used; the rest is one line per CPU and thousands of interrupt
    // counts.
    const std::optional<QByteArrayView> text = read(stat_, QStringLiteral("/stat"), 4096);
    return text ? SystemMetricsParsers::cpuTicks(*text) : std::nullopt;
}

double ProcSystemSamplers::memoryUsage() {
    const std::optional<QByteArrayView> text =
        read(meminfo_, QStringLiteral("/meminfo"), kWholeFile);
    return text ? SystemMetricsParsers::memoryUsage(*text).value_or(0.0) : 0.0;
}

std::uint64_t ProcSystemSamplers::networkBytes() {
    const std::optional<QByteArrayView> text =
        read(netDev_, QStringLiteral("/net/dev"), kWholeFile);
    return text ? SystemMetricsParsers::networkBytes(*text) : 0;
}

} // namespace ovelin
