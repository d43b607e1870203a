// CPU time of the test program while it waits for a key in the window, on a private Xvfb: the
// counter cpu_s is the CPU time used over a 2-second wait, on the text page (with a blinking
// line) and on the graphics page.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "tests/xsession.h"

namespace {

void idle_wait(benchmark::State& state, bool graphics) {
    for (auto _ : state) {
        xtest::Session x;
        if (!x.ok() || !xtest::on_path("xdotool")) {
            state.SkipWithError("Xvfb or xdotool is not available");
            return;
        }
        if (!x.start(BASINKIT_BIN_DIR "/pcdemo", {},
                     {{"BASINKIT_DISPLAY", "window"}, {"BASINKIT_MOUSE", "off"}}) ||
            x.line(20) != "page text") {
            state.SkipWithError("the test program did not start");
            return;
        }
        std::istringstream ids(x.output("xdotool search --sync --onlyvisible --name basinkit"));
        std::string id;
        ids >> id;
        if (graphics) {
            x.run("xdotool windowfocus --sync " + id + " key Return");
            x.line(10);
            x.line(10);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        double before = xtest::cpu_seconds(x.pid());
        std::this_thread::sleep_for(std::chrono::seconds(2));
        state.counters["cpu_s"] = xtest::cpu_seconds(x.pid()) - before;
    }
}

}  // namespace

BENCHMARK_CAPTURE(idle_wait, text_page, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(idle_wait, graphics_page, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
