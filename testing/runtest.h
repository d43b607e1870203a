// Whole-run tests: run a built program in a fresh fixture directory with scripted standard
// input and settings, and hand back its exit status, its output and the files it left.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bktest {

using Files = std::map<std::string, std::string>;  // name -> exact bytes

struct RunResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out, err;
    Files files;  // every regular file of the fixture directory after the run
};

struct Run {
    std::string program;  // executable name in the build's bin directory
    std::vector<std::string> args;
    std::string input;                       // standard input
    Files files;                             // written into the fixture before the run
    std::map<std::string, std::string> env;  // extra settings (BASINKIT_*)
    int timeout_s = 60;                      // killed after this; a test never hangs
    // Run in the started process in the fixture directory just before the program: what
    // Files cannot hold (a FIFO, a link, a directory) or a limit of the process.
    std::function<void()> prepare;
    // When not 0, no file of the run grows beyond this many bytes (RLIMIT_FSIZE, SIGXFSZ
    // ignored): a write past it fails as on a full disk. The run's standard output and error
    // are files under the same limit.
    long file_size_limit = 0;
};

// Runs in a new directory under the test's temporary directory; the directory is kept
// (its path in `dir`) so a failing test can be looked at.
RunResult run(const Run& r, std::string* dir = nullptr);

// The files a run left besides the ones it was given unchanged; a given file that is gone
// shows as "(removed)".
Files outputs(const Run& r, const RunResult& res);

// Path of a built program, of a file of the source tree.
std::string bin(const std::string& program);
std::string source(const std::string& relative);
// Every regular file of a folder of the source tree ("examples/concentration").
Files source_files(const std::string& relative_dir);

// A new empty directory under the test's temporary directory, its name starting with `stem`
// (a run's fixture, the console snapshots of a run).
std::string new_dir(const std::string& stem);

// The exact bytes of a file, and a text with CR LF line ends from one with LF ("a\nb\n").
std::string read_file(const std::string& path);
std::string crlf(const std::string& lf_text);
// One row I of a field file as the solver writes it: each value in 12 columns with 6
// decimals, five values a record, LF line ends.
std::string field_row(const std::vector<double>& values);
// The lines of a text without their ends, CR LF or LF; a last line without an end counts.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace bktest
