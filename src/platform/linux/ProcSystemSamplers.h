#pragma once

#include "platform/api/SystemServices.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace ovelin {

// Activity counters read afresh from procfs on every call (main thread, a few small reads from
// files kept open).
class ProcSystemSamplers final : public SystemSamplers {
public:
    // procRoot is the procfs mount; tests point it at recorded files.
    explicit ProcSystemSamplers(QString procRoot = QStringLiteral("/proc"));

    std::optional<QList<std::uint64_t>> cpuTicks() override;
    double memoryUsage() override;
    std::uint64_t networkBytes() override;

private:
    std::optional<QByteArray> read(QFile& file, const QString& name);

    QString procRoot_;
    QFile stat_;
    QFile meminfo_;
    QFile netDev_;
};

} // namespace ovelin
