#include "common/records/errstop.h"

#include <cstdio>

#include "common/records/console.h"

namespace rt {

void error_stop(const std::string& what) {
    throw ErrorStop(what);
}

int run_program(const std::function<void()>& body) {
    try {
        body();
    } catch (const ErrorStop& e) {
        // What the program wrote so far comes first, then the report.
        con::flush();
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    con::flush();
    return 0;
}

}  // namespace rt
