// One whole isoline run on the largest grid: 100 x 50 knots, a shore of land along two sides,
// a few excluded knots, nine equidistant isolines, the title from LEGEND.AUX.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/records/console.h"
#include "common/records/format.h"
#include "isolines/run.h"
#include "platform/dosfile.h"

namespace {

constexpr int nx = 100, ny = 50;

void write_text(const char* name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

// Writes the input of a total-field run into the current directory. Neither REZUL0.AUX nor
// INFORM5.AUX is among the files, so run() reads REZUL.AUX and skips the mass-balance notice and
// the hand-over.
void make_basin() {
    std::string grid = "100 50 0 0.0 25.0 0.0\r\n 0\r\n", field = " 0.0 1.0 0.0\r\n";
    for (int i = 1; i <= nx; ++i) {
        std::string rec;
        for (int j = 1; j <= ny; ++j) {
            const bool land = i + j < 12 || j > ny - 3;
            grid += land ? '0' : '1';
            // The field falls off from 1 at knot (30,20); 25 grid units away it is exp(-1), about
            // 0.37.
            const double r = std::hypot(i - 30.0, j - 20.0);
            rec += rt::fmt_E(static_cast<float>(std::exp(-r / 25.0)), 12, 6);
            if (j % 5 == 0 || j == ny) field += rec + "\r\n", rec.clear();
        }
        grid += "\r\n";
    }
    write_text("IZVOR.AUX", grid);
    write_text("REZUL.AUX", field);
    write_text("OPIER.AUX", " 40 20\r\n 41 20\r\n 42 20\r\n 60 30\r\n");
    write_text("LEGEND.AUX", "concentration (ppb):\r\nfree text\r\nbenchmark basin\r\n");
    // The n declines typed isoline values, which selects the nine default ones; the empty line
    // answers the closing pause.
    write_text("answers", "n\n\n");
}

void BM_IsolineRun(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("melvas-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    make_basin();
    // Text still buffered has to leave before descriptor 1 is pointed at /dev/null.
    std::cout.flush();
    const int saved_out = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        state.PauseTiming();
        // The run creates both as new files, so leftovers of the previous iteration would be an
        // error stop.
        pc::remove_file("CRTEZ.AUX");
        pc::remove_file("DOPUN2.AUX");
        const int answers = ::open("answers", O_RDONLY);
        ::dup2(answers, 0);
        ::close(answers);
        ::dup2(null, 1);
        state.ResumeTiming();
        melvas::run();
        // Flushed while descriptor 1 is still /dev/null, so that no text of the run reaches the
        // restored output.
        rt::con::flush();
        state.PauseTiming();
        ::dup2(saved_out, 1);
        state.ResumeTiming();
    }
    ::close(null);
    ::close(saved_out);
    std::uintmax_t segments = 0;
    std::ifstream crtez("CRTEZ.AUX");
    for (std::string l; std::getline(crtez, l);) ++segments;
    // The title and the extent take the first two lines.
    state.counters["segments"] = static_cast<double>(segments - 2);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IsolineRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
