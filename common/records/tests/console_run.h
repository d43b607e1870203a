// Runs a piece of a console program in a child process with its standard input, output and
// error on pipes, as the program itself would run in a pipeline.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "common/records/errstop.h"

namespace bktest {

struct ConsoleRun {
    int status = -1;
    std::string out, err;
};

inline std::string drain(int fd) {
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) s.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return s;
}

inline ConsoleRun run_console(const std::string& input, const std::function<void()>& body,
                              const std::map<std::string, std::string>& env = {}) {
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) std::abort();
    // Output still in this process's buffers (the test framework's) would reach the child's
    // standard output when the child exits.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0), ::dup2(out[1], 1), ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        std::exit(rt::run_program(body));
    }
    ::close(in[0]), ::close(out[1]), ::close(err[1]);
    std::thread feed([&] {
        ssize_t n = ::write(in[1], input.data(), input.size());
        (void)n;
        ::close(in[1]);
    });
    ConsoleRun r;
    std::thread errs([&] { r.err = drain(err[0]); });
    r.out = drain(out[0]);
    errs.join();
    feed.join();
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

}  // namespace bktest
