// The tracer alone on a 100 x 50 field of water knots, nine equidistant isolines per field:
// C(i, j) = 100 exp(-((i-30)^2/300 + (j-20)^2/80)) + 0.3 i at knot (i, j) counted from 0.
// contourpy_peer.py runs the same field and levels through contourpy beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/grid/grid.h"
#include "common/grid/trace.h"

namespace {

constexpr int nx = 100, ny = 50;

struct Count final : grid::TraceSink {
    void triangle(int32_t, int32_t, const grid::TriangleSegments& t) override { n += t.n; }
    int64_t n = 0;
};

std::vector<float> bench_field() {
    std::vector<float> field(nx * ny);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            field[static_cast<size_t>(i * ny + j)] = static_cast<float>(
                100.0 *
                    std::exp(-((i - 30.0) * (i - 30.0) / 300.0 + (j - 20.0) * (j - 20.0) / 80.0)) +
                0.3 * i);
    return field;
}

// Nine levels a tenth of the range apart.
std::vector<float> bench_levels(const std::vector<float>& field) {
    const auto [lo, hi] = std::minmax_element(field.begin(), field.end());
    std::vector<float> levels;
    for (int k = 1; k <= 9; ++k)
        levels.push_back(*lo + (*hi - *lo) * static_cast<float>(k) / 10.0f);
    return levels;
}

// One field: its cells prepared, then the nine levels.
void BM_TraceField(benchmark::State& state) {
    grid::set_block(nx, ny);
    std::vector<float> field = bench_field();
    const std::vector<int32_t> work(2 * field.size(), 1);
    const std::vector<float> levels = bench_levels(field);
    Count count;
    for (auto _ : state) {
        count.n = 0;
        const grid::TraceField traced(field, work);
        for (float v : levels) traced.trace(v, grid::plot_rules, count);
        benchmark::DoNotOptimize(count.n);
    }
    state.counters["segments"] = static_cast<double>(count.n);
}
BENCHMARK(BM_TraceField)->Unit(benchmark::kMicrosecond);

// The levels alone, on cells prepared once.
void BM_TraceLevels(benchmark::State& state) {
    grid::set_block(nx, ny);
    std::vector<float> field = bench_field();
    const std::vector<int32_t> work(2 * field.size(), 1);
    const std::vector<float> levels = bench_levels(field);
    const grid::TraceField traced(field, work);
    Count count;
    for (auto _ : state) {
        count.n = 0;
        for (float v : levels) traced.trace(v, grid::plot_rules, count);
        benchmark::DoNotOptimize(count.n);
    }
}
BENCHMARK(BM_TraceLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
