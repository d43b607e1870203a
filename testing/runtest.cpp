/*
 * Starts a built program in a fresh directory that holds the given files, waits for its end and
 * collects exit status, output and remaining files. The run prepares all it needs before the fork:
 * the directory, three temporary files for the standard streams, and the argument and environment
 * arrays. Since the streams are files and not pipes, the child can write output of whatever length
 * while the parent merely polls for its end. The remaining helpers build and compare the exact
 * bytes that tests expect.
 */
#include "testing/runtest.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bktest {
namespace fs = std::filesystem;
namespace {

// An unlinked temporary file: standard input of the run, or where its output goes.
int temp_fd(const std::string& base) {
    // mkstemp overwrites the Xs in place, hence a mutable string. `base` must be empty or end in a
    // slash.
    std::string path = base + "runtest_io_XXXXXX";
    int fd = ::mkstemp(path.data());
    if (fd < 0) throw std::runtime_error("cannot make a temporary file under " + base);
    ::unlink(path.c_str());
    // The name is already gone; the file lives until the last descriptor is closed, the child's
    // copies included.
    return fd;
}

// The child's duplicates share this descriptor's offset, which after a run stands behind the last
// byte written; without the rewind nothing would be read.
std::string read_fd(int fd) {
    std::string s;
    char buf[65536];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        s.append(buf, static_cast<size_t>(n));
    }
    return s;
}

// A write may take fewer bytes than asked, so the loop goes on from `done`; an interrupted call is
// simply repeated.
void write_all(int fd, const std::string& s) {
    for (size_t done = 0; done < s.size();) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write a temporary file");
        done += static_cast<size_t>(n);
    }
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushing here makes a late write error visible; the destructor would swallow it.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The parent's settings, the run's own over them, and the headless host unless the run names
// a display.
std::vector<std::string> environment(const std::map<std::string, std::string>& extra) {
    // Later assignments win, and the map keeps one entry per name, so the child never sees a
    // setting twice.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string s(*e);
        // Split at the first '=': "A=b=c" gives the name A and the value "b=c".
        size_t eq = s.find('=');
        if (eq != std::string::npos) env[s.substr(0, eq)] = s.substr(eq + 1);
    }
    env["BASINKIT_DISPLAY"] = "headless";
    for (const auto& [k, v] : extra) env[k] = v;
    std::vector<std::string> out;
    for (const auto& [k, v] : env) out.push_back(k + "=" + v);
    return out;
}

// The result points into the strings of `v`, so `v` must stay alive and unchanged until execve.
// The closing null pointer marks the end of the array for it.
std::vector<char*> pointers(std::vector<std::string>& v) {
    std::vector<char*> p;
    for (std::string& s : v) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

std::string bin(const std::string& program) {
    return std::string(BASINKIT_BIN_DIR) + "/" + program;
}

std::string source(const std::string& relative) {
    return std::string(BASINKIT_SOURCE_DIR) + "/" + relative;
}

Files source_files(const std::string& relative_dir) {
    Files files;
    for (const auto& e : fs::directory_iterator(source(relative_dir)))
        if (e.is_regular_file()) files[e.path().filename().string()] = read_file(e.path().string());
    return files;
}

std::string new_dir(const std::string& stem) {
    std::string base = ::testing::TempDir();
    if (!base.empty() && base.back() != '/') base += '/';
    std::string tmpl = base + stem + "XXXXXX";
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a directory under " + base);
    return tmpl;
}

// Given A and B, a run that keeps A, changes B and adds C yields B and C. A file rewritten with
// the same bytes does not show.
Files outputs(const Run& r, const RunResult& res) {
    Files out;
    for (const auto& [name, bytes] : res.files)
        if (!r.files.count(name) || r.files.at(name) != bytes) out[name] = bytes;
    for (const auto& [name, bytes] : r.files)
        if (!res.files.count(name)) out[name] = "(removed)";
    return out;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string crlf(const std::string& lf_text) {
    std::string s;
    for (size_t i = 0; i < lf_text.size(); ++i) {
        // An LF that already follows a CR is left alone, so converting a text twice changes
        // nothing more.
        if (lf_text[i] == '\n' && (i == 0 || lf_text[i - 1] != '\r')) s += '\r';
        s += lf_text[i];
    }
    return s;
}

std::string field_row(const std::vector<double>& values) {
    std::string s;
    for (size_t k = 0; k < values.size(); ++k) {
        char f[32];
        std::snprintf(f, sizeof f, "%12.6f", values[k]);
        s += f;
        // Seven values give records of five and two; exactly five give one record, without an
        // empty one after it.
        if (k % 5 == 4 || k + 1 == values.size()) s += "\n";
    }
    return s;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

RunResult run(const Run& r, std::string* dir) {
    std::string base = ::testing::TempDir();
    if (!base.empty() && base.back() != '/') base += '/';
    fs::path work = new_dir("run_" + r.program + "_");
    // Set before anything else can throw, so the caller knows the directory even when the run
    // fails to start.
    if (dir) *dir = work.string();
    for (const auto& [name, bytes] : r.files) write_file(work / name, bytes);

    int in = temp_fd(base), out = temp_fd(base), err = temp_fd(base);
    write_all(in, r.input);
    ::lseek(in, 0, SEEK_SET);

    // The program is found by its full path, while its argv[0] is the bare name.
    std::string path = bin(r.program);
    std::vector<std::string> argv_s{r.program};
    argv_s.insert(argv_s.end(), r.args.begin(), r.args.end());
    std::vector<std::string> env_s = environment(r.env);
    std::vector<char*> argv = pointers(argv_s), envp = pointers(env_s);
    std::string wd = work.string();

    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        // Its own process group, so a timeout ends whatever it started too.
        ::setpgid(0, 0);
        // _exit skips the exit handlers and stream buffers that the fork copied from the test
        // process. A setup failure shows to the test as status 127.
        if (::chdir(wd.c_str()) != 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0)
            ::_exit(127);
        // After the chdir, so relative names land in the fixture; before the size limit, so files
        // written here are not held to it.
        if (r.prepare) r.prepare();
        if (r.file_size_limit != 0) {
            const rlim_t n = static_cast<rlim_t>(r.file_size_limit);
            const struct rlimit lim = {n, n};
            // Both the ignored signal and the limit survive execve. Left at its default, SIGXFSZ
            // would kill the program instead of letting the write fail.
            if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &lim) != 0)
                ::_exit(127);
        }
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);

    RunResult res;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(r.timeout_s);
    bool timed_out = false;
    for (;;) {
        // WNOHANG returns 0 while the child still runs, which leaves the loop free to watch the
        // deadline.
        pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (w < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
        if (!timed_out && std::chrono::steady_clock::now() >= deadline) {
            // The negative pid below reaches the whole group. That group exists whichever process
            // ran first, because parent and child both call setpgid. The flag limits the kill to
            // one time; the loop then continues until waitpid has reaped the child.
            timed_out = true;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (timed_out)
        ADD_FAILURE() << r.program << " did not end within " << r.timeout_s << " s; killed";
    // A run ended by SIGKILL (9) reports 137.
    res.status = WIFEXITED(status)     ? WEXITSTATUS(status)
                 : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                       : -1;
    res.out = read_fd(out);
    res.err = read_fd(err);
    ::close(in);
    ::close(out);
    ::close(err);
    // is_regular_file follows links, so links are excluded separately. A FIFO is passed over too:
    // opening it for reading would block.
    for (const auto& e : fs::directory_iterator(work))
        if (e.is_regular_file() && !e.is_symlink())
            res.files[e.path().filename().string()] = read_file(e.path().string());
    return res;
}

}  // namespace bktest
