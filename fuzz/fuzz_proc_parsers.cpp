// /proc/stat, /proc/meminfo and /proc/net/dev as the kernel (or a container's fake /proc)
// may present them.

#include "model/SystemMetricsParsers.h"

#include <cstdint>
#include <cstdlib>

using namespace ovelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto ticks = SystemMetricsParsers::cpuTicks(text); ticks && ticks->size() != 4)
        std::abort();
    if (const auto used = SystemMetricsParsers::memoryUsage(text);
        used && !(*used >= 0 && *used <= 100))
        std::abort();
    (void)SystemMetricsParsers::networkBytes(text);
    return 0;
}
