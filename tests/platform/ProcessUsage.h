#pragma once

// What this process holds right now: heap in use, resident memory and open descriptors.

#include <QDir>
#include <QFile>
#include <malloc.h>
#include <ostream>
#include <unistd.h>

namespace ovelin::testing {

// Under AddressSanitizer freed memory sits in a quarantine and the heap figures mean nothing.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool heapIsMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool heapIsMeasurable = false;
#else
constexpr bool heapIsMeasurable = true;
#endif
#else
constexpr bool heapIsMeasurable = true;
#endif

struct ProcessUsage {
    long long heapBytes = 0;
    long long rssBytes = 0;
    int fds = 0;

    static ProcessUsage now() {
        ProcessUsage u;
        u.heapBytes = static_cast<long long>(mallinfo2().uordblks);
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly))
            u.rssBytes = statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
        u.fds = int(QDir(QStringLiteral("/proc/self/fd"))
                        .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                        .size());
        return u;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ProcessUsage& u) {
    return out << "heap " << u.heapBytes / 1024 << " KiB, RSS " << u.rssBytes / 1024 << " KiB, "
               << u.fds << " fds";
}

} // namespace ovelin::testing
