// melvas on the largest grid: the field of component 0 with five typed isolines.
#include "bench/console_bench.h"
#include "isolines/run.h"

namespace {

void BM_Melvas(benchmark::State& state) {
    bench::whole_runs(state, bench::basin().concentration, bench::melvas_answers, melvas::run);
}
BENCHMARK(BM_Melvas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
