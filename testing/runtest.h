// Whole-run tests: run a built program in a fresh fixture directory with scripted standard
// input and settings, and hand back its exit status, its output and the files it left.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bktest {

using Files = std::map<std::string, std::string>;  // name -> exact bytes

struct RunResult {
    int status = -1;  // exit status, or 128 + signal
    std::string out, err;
    Files files;      // every regular file of the fixture directory after the run
};

struct Run {
    std::string program;             // executable name in the build's bin directory
    std::vector<std::string> args;
    std::string input;               // standard input
    Files files;                     // written into the fixture before the run
    std::map<std::string, std::string> env;  // extra settings (BASINKIT_*)
    int timeout_s = 60;              // killed after this; a test never hangs
};

// Runs in a new directory under the test's temporary directory; the directory is kept
// (its path in `dir`) so a failing test can be looked at.
RunResult run(const Run& r, std::string* dir = nullptr);

// Path of a built program, of a file of the source tree.
std::string bin(const std::string& program);
std::string source(const std::string& relative);

// The exact bytes of a file, and a text with CR LF line ends from one with LF ("a\nb\n").
std::string read_file(const std::string& path);
std::string crlf(const std::string& lf_text);

}  // namespace bktest
