/*
 * Runs a program on a private Xvfb display and lets a test read its output, send it commands and
 * wait for its end. The constructor brings the server up and learns its display number, which
 * start(), run() and output() then put into DISPLAY. start() must come before line() and wait(),
 * which work on the pipe and the process it leaves behind. Processes still held when the session
 * is destroyed are killed and reaped.
 */
#include "tests/xsession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace xtest {

namespace {

using clock_type = std::chrono::steady_clock;

// The guard matters: kill() with 0 or -1 would signal a whole group or every process it may reach.
// Setting pid to -1 makes a second call do nothing.
void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

// Only absolute PATH entries count; empty and relative ones are passed over.
bool on_path(const char* tool) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string d; std::getline(dirs, d, ':');)
        if (!d.empty() && d[0] == '/' && access((d + "/" + tool).c_str(), X_OK) == 0) return true;
    return false;
}

// Each early return leaves xvfb_ at -1, which is how ok() reports failure.
Session::Session() {
    if (!on_path("Xvfb")) return;
    // Xvfb picks a free display itself and tells its number on a pipe once it is ready.
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1), dup2(null, 2);
        // The write end stays open across the exec, so Xvfb can be given it by number.
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only if the exec failed; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // With the parent's copy closed, a server that dies ends the read at once instead of running
    // into the timeout.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The 10 seconds apply to each byte, not to the whole number. Reading "99" and a line end
    // gives display ":99".
    for (char c; poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
    close(fds[0]);
    if (number.empty()) {
        stop(pid);
        return;
    }
    display_ = ":" + number;
    xvfb_ = pid;
}

// The program goes first, while its display still exists.
Session::~Session() {
    stop(child_);
    if (out_ >= 0) close(out_);
    stop(xvfb_);
}

// True means the fork worked, not that the program ran: a failed exec shows up later as exit
// status 127 from wait().
bool Session::start(const std::string& program, const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]), close(fds[1]);
        setenv("DISPLAY", display_.c_str(), 1);
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
    child_ = pid;
    return pid > 0;
}

// Bytes past the first line end stay in buffer_ for the next call. The result is empty on timeout,
// on a read error and at the end of output, and an unfinished line is then kept back.
std::optional<std::string> Session::line(double seconds) {
    auto end = clock_type::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string l = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return l;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - clock_type::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the time left decides.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buf[512];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return std::nullopt;
        buffer_.append(buf, static_cast<size_t>(n));
    }
}

int Session::run(const std::string& command) {
    std::string c = "DISPLAY=" + display_ + " timeout 20 " + command;
    return std::system(c.c_str());
}

std::string Session::output(const std::string& command) {
    std::string c = "DISPLAY=" + display_ + " timeout 20 " + command;
    std::FILE* p = popen(c.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[256];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
}

int Session::wait(double seconds) {
    auto end = clock_type::now() + std::chrono::duration<double>(seconds);
    while (clock_type::now() < end) {
        int status;
        if (waitpid(child_, &status, WNOHANG) == child_) {
            // Once reaped, the pid may be reused, so the destructor must not signal it.
            child_ = -1;
            // Death by a signal is reported as shells do: SIGKILL, 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

double cpu_seconds(pid_t pid) {
    // The scheduler's count in nanoseconds of every thread, finer than the clock ticks.
    namespace fs = std::filesystem;
    double total = 0;
    std::error_code ec;
    // With ec, a process that cannot be opened gives 0 instead of an exception.
    for (const auto& t : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream f(t.path() / "schedstat");
        long long ns = 0;
        if (f >> ns) total += static_cast<double>(ns) * 1e-9;
    }
    return total;
}

}  // namespace xtest
