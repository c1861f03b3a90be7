#pragma once

#include "model/Time.h"

#include <QDateTime>

namespace ovelin {

// An instant as the local date and time it falls on (milliseconds, truncated), and back.
inline QDateTime localDateTime(Instant t) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(t.time_since_epoch().count() * 1000));
}
inline Instant instantOf(const QDateTime& time) {
    return fromUnixSeconds(static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0);
}

} // namespace ovelin
