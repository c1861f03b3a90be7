#include "platform/linux/ProcSystemSamplers.h"

#include "model/SystemMetricsParsers.h"

namespace ovelin {

// procfs files report size 0, so read until the end rather than by size. The file stays open:
// reading again from offset 0 makes the kernel produce fresh contents, without the path walk
// and stat calls of opening it anew every five seconds.
std::optional<QByteArray> ProcSystemSamplers::read(QFile& file, const QString& name) {
    if (!file.isOpen()) {
        file.setFileName(procRoot_ + name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return std::nullopt;
    } else if (!file.seek(0)) {
        file.close();
        return std::nullopt;
    }
    QByteArray text = file.readAll();
    if (text.isEmpty()) {
        file.close(); // opened afresh next time
        return std::nullopt;
    }
    return text;
}

ProcSystemSamplers::ProcSystemSamplers(QString procRoot) : procRoot_(std::move(procRoot)) {}

std::optional<QList<std::uint64_t>> ProcSystemSamplers::cpuTicks() {
    const std::optional<QByteArray> text = read(stat_, QStringLiteral("/stat"));
    return text ? SystemMetricsParsers::cpuTicks(*text) : std::nullopt;
}

double ProcSystemSamplers::memoryUsage() {
    const std::optional<QByteArray> text = read(meminfo_, QStringLiteral("/meminfo"));
    return text ? SystemMetricsParsers::memoryUsage(*text).value_or(0.0) : 0.0;
}

std::uint64_t ProcSystemSamplers::networkBytes() {
    const std::optional<QByteArray> text = read(netDev_, QStringLiteral("/net/dev"));
    return text ? SystemMetricsParsers::networkBytes(*text) : 0;
}

} // namespace ovelin
