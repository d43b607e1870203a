// The console programs' error stop: one line on standard error that names the failed
// operation and the file, and exit status 1.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace rt {

// Why a run stopped; it decides what becomes of the files the run created new.
enum class StopCause {
    input,   // a missing or damaged input, an output already there
    output,  // an output could not be written whole: none of the run's new files stays
    said,    // the program has said why in its own words; no report follows
};

// Thrown by the run-time and by programs; caught by run_program().
struct ErrorStop : std::runtime_error {
    ErrorStop(const std::string& what, StopCause cause) : std::runtime_error(what), cause(cause) {}
    StopCause cause;
};

// "cannot open IZVOR.AUX for reading", "CRTEZ.AUX already exists", ...
[[noreturn]] void error_stop(const std::string& what);
// "cannot write DOPUN2.AUX": a write, a creation or a record of an output failed, so the
// user frees space and runs again with nothing of this run in the way.
[[noreturn]] void output_failed(const std::string& what);
// An end after the program's own message ("No graphics mode available."): nothing was done,
// so the exit status is 1, but no further report is written.
[[noreturn]] void failed_end();

// Runs a console program's body: a normal return exits 0; an ErrorStop settles the files the
// run created new (settle_new_files), writes "error: <what>" to standard error unless the
// program has said it already, and exits 1.
int run_program(const std::function<void()>& body);

}  // namespace rt
