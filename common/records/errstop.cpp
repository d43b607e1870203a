/*
 * Failures are thrown as ErrorStop, whose cause tells run_program() which new files to remove and
 * whether to print a report.
 */
#include "common/records/errstop.h"

#include <cstdio>

#include "common/records/console.h"
#include "common/records/files.h"

namespace rt {

void error_stop(const std::string& what) {
    throw ErrorStop(what, StopCause::input);
}

void output_failed(const std::string& what) {
    throw ErrorStop(what, StopCause::output);
}

void failed_end() {
    throw ErrorStop("", StopCause::said);
}

// Catches ErrorStop alone: the std::logic_error of a malformed format passes through.
int run_program(const std::function<void()>& body) {
    try {
        body();
    } catch (const ErrorStop& e) {
        // Unwinding has already destroyed body()'s local NewFile objects, so their files are
        // closed before removal by name.
        settle_new_files(e.cause);
        // What the program wrote so far comes first, then the report.
        con::flush();
        if (e.cause != StopCause::said) std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    con::flush();
    return 0;
}

}  // namespace rt
