// curcheck on the largest grid: the current data checked, a coarser domain proposed.
#include "bench/console_bench.h"
#include "curcheck/run.h"

namespace {

void BM_Curcheck(benchmark::State& state) {
    bench::whole_runs(state, bench::basin().current, "", curcheck::run);
}
BENCHMARK(BM_Curcheck)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
