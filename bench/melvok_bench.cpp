// melvok on the largest grid after melvas: its drawing with 1000 excluded points and 10000
// overlay lines.
#include "bench/console_bench.h"
#include "classpoly/run.h"

namespace {

void BM_Melvok(benchmark::State& state) {
    bench::whole_runs(state, bench::basin().after_melvas, "y\n", melvok::run);
}
BENCHMARK(BM_Melvok)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
