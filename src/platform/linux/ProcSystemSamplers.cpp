#include "platform/linux/ProcSystemSamplers.h"

#include "model/SystemMetricsParsers.h"

#include <QFile>

namespace ovelin {

namespace {

// procfs files report size 0, so read until the end rather than by size.
std::optional<QByteArray> readProcFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

ProcSystemSamplers::ProcSystemSamplers(QString procRoot) : procRoot_(std::move(procRoot)) {}

std::optional<QList<std::uint64_t>> ProcSystemSamplers::cpuTicks() {
    const std::optional<QByteArray> text = readProcFile(procRoot_ + QStringLiteral("/stat"));
    return text ? SystemMetricsParsers::cpuTicks(*text) : std::nullopt;
}

double ProcSystemSamplers::memoryUsage() {
    const std::optional<QByteArray> text = readProcFile(procRoot_ + QStringLiteral("/meminfo"));
    return text ? SystemMetricsParsers::memoryUsage(*text).value_or(0.0) : 0.0;
}

std::uint64_t ProcSystemSamplers::networkBytes() {
    const std::optional<QByteArray> text = readProcFile(procRoot_ + QStringLiteral("/net/dev"));
    return text ? SystemMetricsParsers::networkBytes(*text) : 0;
}

} // namespace ovelin
