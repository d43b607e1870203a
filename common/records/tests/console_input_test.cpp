// Standard input in a pipe: taken in blocks, or, when shared with a program started later,
// never beyond the line read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/records/console.h"
#include "common/records/tests/console_run.h"

namespace {

namespace con = rt::con;
using bktest::run_console;

// Lines across block ends: a line longer than any block, and a CR LF cut by a block's end.
const std::string lines_in =
    std::string(65535, 'a') + "\r\n" + std::string(150000, 'b') + "\nc\n\nd";

void expect_line(const std::string& want) {
    const std::optional<std::string> got = con::read_line();
    if (got != want) rt::error_stop("a line of " + std::to_string(want.size()) + " differs");
}

// What is left on standard input for whoever reads it next.
std::string rest_of_input() {
    std::string rest;
    char buf[4096];
    for (ssize_t n; (n = ::read(0, buf, sizeof buf)) > 0;) rest.append(buf, static_cast<size_t>(n));
    return rest;
}

TEST(ConsoleInput, LongLinesWholeWhetherSharedOrNot) {
    for (bool shared : {false, true}) {
        const auto r = run_console(lines_in, [shared] {
            if (shared) con::share_input();
            expect_line(std::string(65535, 'a'));
            expect_line(std::string(150000, 'b'));
            expect_line("c");
            expect_line("");
            expect_line("d");
            if (con::read_line()) rt::error_stop("a line after the end");
        });
        EXPECT_EQ(r.status, 0) << shared << r.err;
    }
}

TEST(ConsoleInput, APipeIsTakenInBlocksUnlessShared) {
    const struct {
        bool shared;
        const char* rest;  // what a program started after the first line finds
    } cases[] = {{false, ""}, {true, "b\nc"}};
    for (const auto& c : cases) {
        const auto r = run_console("a\nb\nc", [&c] {
            if (c.shared) con::share_input();
            expect_line("a");
            if (rest_of_input() != c.rest) rt::error_stop("another rest");
        });
        EXPECT_EQ(r.status, 0) << c.shared << r.err;
    }
}

}  // namespace
