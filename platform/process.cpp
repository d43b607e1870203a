/*
 * Finds a program by absolute path and runs it as a child process until it ends. A path from
 * find_program can go straight to run_and_wait, which refuses one that does not begin with a
 * slash. The child gets this process's environment.
 */
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace pc {

namespace {

bool executable_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> find_program(std::string_view setting, std::string_view name) {
    const std::string var(setting);
    if (const char* named = std::getenv(var.c_str()); named && named[0] == '/') return named;
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string_view rest = path;
    for (;;) {
        const size_t colon = rest.find(':');
        // After the last colon the search gives npos, and substr then takes all that is left; the
        // loop ends below once that entry is tried.
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && dir[0] == '/') {
            std::string candidate(dir);
            if (candidate.back() != '/') candidate += '/';
            candidate += name;
            if (executable_file(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

std::optional<int> run_and_wait(const std::string& path, const std::vector<std::string>& args) {
    if (path.empty() || path[0] != '/') return std::nullopt;
    std::vector<std::string> argv_s{path};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argv_s, so its strings must stay unchanged until the spawn call
    // returns.
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    // A signal handler can interrupt the wait; EINTR means wait again.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by signal 9 gives 137.
    return 128 + WTERMSIG(status);
}

}  // namespace pc
