/*
 * Times the bar's per-tile arithmetic while a pointer sweeps along the strip, and divides the
 * change in the global allocation counter by the iterations to report allocations per pass.
 */
#include "CountingAllocator.h"

#include "model/BarMetrics.h"

#include <benchmark/benchmark.h>

using namespace ovelin;

// One pointer position over a strip of 30 tiles: distance, scale and lift for every tile.
static void BM_MagnifyThirtyTiles(benchmark::State& state) {
    const DockDisplayPreferences config;
    const long long before = bench::allocations.load();
    double pointer = 0;
    for (auto _ : state) {
        const DockBarMetrics metrics(config);
        double sum = 0;
        for (int i = 0; i < 30; ++i) {
            const double d = metrics.distance(pointer, i);
            const double scale = metrics.magnification(d, false);
            const LiftOffset lift = metrics.iconLift(scale);
            sum += scale + lift.height + DockBarMetrics::emphasis(d);
        }
        // Consumes the sum, without which the compiler could drop the tile loop.
        benchmark::DoNotOptimize(sum);
        // Steps through 242 positions, from 0 to 1807.5, then restarts.
        pointer = pointer > 1800 ? 0 : pointer + 7.5;
    }
    state.counters["allocs_per_iter"] =
        double(bench::allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_MagnifyThirtyTiles);

BENCHMARK_MAIN();
