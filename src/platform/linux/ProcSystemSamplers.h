#pragma once

#include "platform/api/SystemServices.h"

#include <QByteArray>
#include <QByteArrayView>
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
    // At most `limit` bytes of the file from its start, in buffer_; valid until the next read.
    std::optional<QByteArrayView> read(QFile& file, const QString& name, qsizetype limit);

    QString procRoot_;
    QFile stat_;
    QFile meminfo_;
    QFile netDev_;
    QByteArray buffer_; // reused: a sample allocates nothing once it has grown
};

} // namespace ovelin
