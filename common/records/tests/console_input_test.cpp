// Standard input taken in blocks: a pipe beyond the line read unless it is shared with a
// program started later, a file set back to the first byte not taken.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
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

// Runs `body` with a file holding `input` on standard input; the offset the run leaves in the
// file, which the child shares with us.
off_t offset_after(const std::string& input, const std::function<void()>& body) {
    std::string name = ::testing::TempDir() + "/console-input-XXXXXX";
    const int fd = ::mkstemp(name.data());
    ::unlink(name.c_str());
    if (fd < 0 || ::write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        return -1;
    ::lseek(fd, 0, SEEK_SET);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fd, 0);
        std::exit(rt::run_program(body));
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    const off_t at = WIFEXITED(st) && WEXITSTATUS(st) == 0 ? ::lseek(fd, 0, SEEK_CUR) : -2;
    ::close(fd);
    return at;
}

// A program run after this one on the same file reads on after the last line taken; a
// shared file stands there after every line.
TEST(ConsoleInput, AFileIsLeftAtTheFirstByteNotTaken) {
    const std::string long_line(100000, 'x');
    const struct {
        bool shared;
        std::string input;
        off_t at;
    } cases[] = {
        {false, "a\nb\nc\n", 2},
        {true, "a\nb\nc\n", 2},
        {false, long_line + "\r\nb\n", 100002},
        {true, long_line + "\r\nb\n", 100002},
    };
    for (const auto& c : cases) {
        const off_t at = offset_after(c.input, [&c] {
            if (c.shared) con::share_input();
            con::read_line();
            if (c.shared && ::lseek(0, 0, SEEK_CUR) != c.at)
                rt::error_stop("not at the line's end");
        });
        EXPECT_EQ(at, c.at) << c.shared << " " << c.input.size();
    }
}

}  // namespace
