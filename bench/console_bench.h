// Whole runs of the console programs on the largest grid, in process: the 100 x 50 basin of
// tools/bench_basin.py, a fresh copy of a road's folder for every run, the answers on standard
// input and standard output thrown away. Only the run itself is timed.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// The folders of the basin, made once per process: the concentration road, the same after
// melvas's run with five typed isolines (for melvok and plotprep), and the current road.
struct Basin {
    std::string concentration, after_melvas, current;
    std::string keys;  // bcinput's headless key script
};
const Basin& basin();

// bcinput's runs in one process: its key script holds the keys of so many.
inline constexpr int bcinput_runs = 5;

// melvas's answers: component 0 shown, five isolines typed, Enter at the pause.
inline constexpr const char* melvas_answers = "y\ny\n0.6\ny\n0.8\ny\n1.0\ny\n1.5\ny\n2.0\nn\n\n";

// Runs `run` in a fresh copy of `folder` with `answers` on standard input, once per iteration.
void whole_runs(benchmark::State& state, const std::string& folder, const std::string& answers,
                void (*run)());

}  // namespace bench
