// The console programs' error stop: one line on standard error that names the failed
// operation and the file, and exit status 1.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace rt {

// Thrown by the run-time and by programs; caught by run_program().
struct ErrorStop : std::runtime_error {
    explicit ErrorStop(const std::string& what) : std::runtime_error(what) {}
};

// "cannot open IZVOR.AUX for reading", "CRTEZ.AUX already exists", ...
[[noreturn]] void error_stop(const std::string& what);

// Runs a console program's body: a normal return exits 0; an ErrorStop writes
// "error: <what>" to standard error and exits 1.
int run_program(const std::function<void()>& body);

}  // namespace rt
