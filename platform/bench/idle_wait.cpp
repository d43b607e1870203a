// CPU time of the test program while it waits for a key in the window (on a private Xvfb):
// the counter cpu_s is the CPU time used over a 2-second wait.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "tests/xsession.h"

namespace {

void idle_wait(benchmark::State& state) {
    for (auto _ : state) {
        xtest::Session x;
        if (!x.ok()) {
            state.SkipWithError("Xvfb is not available");
            return;
        }
        if (!x.start(BASINKIT_BIN_DIR "/pcdemo", {}, {{"BASINKIT_DISPLAY", "window"}}) ||
            x.line(20) != "page text") {
            state.SkipWithError("the test program did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        double before = xtest::cpu_seconds(x.pid());
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["cpu_s"] = xtest::cpu_seconds(x.pid()) - before;
    }
}

}  // namespace

BENCHMARK(idle_wait)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_MAIN();
