// bcinput on the largest grid, headless: three boundary concentrations typed on the picture.
// Each run waits about three seconds in its marker flashes; CPU time is what counts.
#include <cstdlib>

#include "bcinput/run.h"
#include "bench/console_bench.h"

namespace {

void BM_Bcinput(benchmark::State& state) {
    setenv("BASINKIT_DISPLAY", "headless", 1);
    setenv("BASINKIT_INPUT", bench::basin().keys.c_str(), 1);
    bench::whole_runs(state, bench::basin().current, "\n", bcinput::run);
}
BENCHMARK(BM_Bcinput)->Unit(benchmark::kMillisecond)->Iterations(bench::bcinput_runs);

}  // namespace

BENCHMARK_MAIN();
