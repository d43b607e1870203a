/*
 * Runs a test body in a forked child with its own temporary directory, whose script, printer file
 * and snapshot folder reach the simulated PC through environment variables set before the body
 * starts. The parent waits, gathers what the child left there and removes the directory. The
 * readers of text cells look at the calling process's own screen, so tests call them inside the
 * body.
 */
#include "child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/textcon.h"

namespace frametest {

namespace fs = std::filesystem;

namespace {

void writefile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, so a run without a printer has empty printed
// bytes.
std::string readfile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Outcome inchild(const Settings& s, const std::function<void()>& body) {
    char pattern[] = "/tmp/frametest-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    for (const auto& [name, text] : s.files) writefile(dir / name, text);
    writefile(dir / "script", s.script);
    const fs::path out = dir / "child.out";
    fs::create_directory(dir / "snaps");

    // Output still buffered would be copied by fork and written a second time by the child.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        fs::current_path(dir);
        std::freopen(out.c_str(), "w", stdout);
        setenv("BASINKIT_DISPLAY", "headless", 1);
        setenv("BASINKIT_CARD", s.card.c_str(), 1);
        setenv("BASINKIT_INPUT", (dir / "script").c_str(), 1);
        setenv("BASINKIT_SNAPSHOTS", (dir / "snaps").c_str(), 1);
        setenv("BASINKIT_MOUSE", s.mouse ? "on" : "off", 1);
        if (s.printer)
            setenv("BASINKIT_PRINTER", (dir / "printer.out").c_str(), 1);
        else
            unsetenv("BASINKIT_PRINTER");
        // The alarm's signal ends a hanging child; its number is 14, so the status becomes 142.
        alarm(20);
        body();
        // Leaving by exit runs the exit routines and flushes the output, and keeps the child from
        // returning into the parent's remaining tests.
        std::exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome o;
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    o.out = readfile(out);
    o.printed = readfile(dir / "printer.out");
    for (const auto& e : fs::directory_iterator(dir / "snaps"))
        o.snaps[e.path().filename().string()] = readfile(e.path());
    fs::remove_all(dir);
    return o;
}

std::string row(int r) {
    std::string text;
    for (int c = 1; c <= pc::TextCells::cols; ++c) text += static_cast<char>(chat(c, r));
    return text;
}

unsigned char chat(int col, int r) {
    return pc::text_screen().at(col, r).ch;
}
unsigned char attrat(int col, int r) {
    return pc::text_screen().at(col, r).attr;
}

}  // namespace frametest
