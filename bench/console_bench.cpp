/*
 * Prepares the basin's folders once per process and times whole program runs on copies of them.
 * The first call of basin() has the Python tool write the folders and runs melvas once in a copy
 * of its own. whole_runs then gives each iteration a fresh working folder and its own standard
 * input, and sends the output to /dev/null.
 */
#include "bench/console_bench.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "common/records/console.h"

namespace bench {
namespace fs = std::filesystem;

namespace {

void shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

Basin make_basin() {
    const fs::path root = fs::temp_directory_path() / ("console-bench-" + std::to_string(getpid()));
    fs::create_directories(root);
    shell("python3 " BASINKIT_SOURCE_DIR "/tools/bench_basin.py " + root.string() + " >/dev/null");
    Basin b{(root / "concentration").string(), (root / "after-melvas").string(),
            (root / "current").string(), (root / "bcinput.in").string()};
    // melvas writes into its own copy, so the concentration folder stays as it was before melvas.
    fs::copy(b.concentration, b.after_melvas);
    // The temporary stream closes at the end of the statement, so the answers are complete before
    // the shell reads them.
    std::ofstream(root / "melvas.in") << melvas_answers;
    shell("cd " + b.after_melvas + " && " BASINKIT_BIN_DIR "/melvas <" +
          (root / "melvas.in").string() + " >/dev/null");
    // The headless host reads its script once per process: the keys of every run in a row.
    std::ofstream keys(b.keys);
    for (int k = 0; k < bcinput_runs; ++k)
        keys << "key Enter\ntext 12.5\nkey Enter Enter\ntext 3\nkey Enter Enter\ntext 0.25\nkey "
                "Enter\n";
    std::atexit([] { fs::remove_all(fs::path(basin().concentration).parent_path()); });
    return b;
}

}  // namespace

const Basin& basin() {
    static const Basin b = make_basin();
    return b;
}

void whole_runs(benchmark::State& state, const std::string& folder, const std::string& answers,
                void (*run)()) {
    const fs::path work = fs::path(folder).parent_path() / "run";
    const fs::path input = fs::path(folder).parent_path() / "answers";
    std::ofstream(input) << answers;
    std::cout.flush();
    const int saved_out = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration left the process inside the work folder; step out before it is
        // deleted.
        fs::current_path(fs::path(folder).parent_path());
        fs::remove_all(work);
        fs::copy(folder, work);
        fs::current_path(work);
        // Opened anew each time, since a shared descriptor would stand at the end of the answers
        // after one run.
        const int in = ::open(input.c_str(), O_RDONLY);
        ::dup2(in, 0);
        ::close(in);
        ::dup2(null, 1);
        state.ResumeTiming();
        run();
        // Must come before descriptor 1 is restored, or held-back output would land in the
        // benchmark's report.
        rt::con::flush();
        state.PauseTiming();
        ::dup2(saved_out, 1);
        state.ResumeTiming();
    }
    ::close(null);
    ::close(saved_out);
    fs::current_path(fs::path(folder).parent_path());
}

}  // namespace bench
