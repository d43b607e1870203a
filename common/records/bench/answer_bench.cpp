// One answer line of 50 MB read from standard input, from a file and from a pipe: the time
// grows with the line's length only (blocks, no byte-by-byte reads, no quadratic appends).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "common/records/console.h"

namespace {

const std::string answer = std::string(50'000'000, 'y') + "\n";

void BM_AnswerLineFromAFile(benchmark::State& state) {
    char name[] = "/tmp/answer-bench-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0 || ::write(fd, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size()))
        state.SkipWithError("cannot write the answer file");
    ::unlink(name);
    for (auto _ : state) {
        ::lseek(fd, 0, SEEK_SET);
        ::dup2(fd, 0);
        benchmark::DoNotOptimize(rt::con::ask_line());
    }
    ::close(fd);
}
BENCHMARK(BM_AnswerLineFromAFile)->Unit(benchmark::kMillisecond);

void BM_AnswerLineFromAPipe(benchmark::State& state) {
    for (auto _ : state) {
        int p[2];
        if (::pipe(p) != 0) state.SkipWithError("no pipe");
        ::dup2(p[0], 0);
        ::close(p[0]);
        std::thread writer([w = p[1]] {
            for (size_t done = 0; done < answer.size();) {
                const ssize_t n = ::write(w, answer.data() + done, answer.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            ::close(w);
        });
        benchmark::DoNotOptimize(rt::con::ask_line());
        writer.join();
    }
}
BENCHMARK(BM_AnswerLineFromAPipe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
