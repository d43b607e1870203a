// plotprep on the largest grid after melvas: the total field traced with melvas's isolines.
#include "bench/console_bench.h"
#include "plotdata/run.h"

namespace {

void BM_Plotprep(benchmark::State& state) {
    bench::whole_runs(state, bench::basin().after_melvas, "y\n", plot::run);
}
BENCHMARK(BM_Plotprep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
