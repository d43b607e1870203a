/*
 * Exercises the run helper end to end with the probe program, and the comparison and text helpers
 * on small literal values. Each case fills in its own Run, so none depends on another.
 */
#include "testing/runtest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(RunTest, InputOutputSettingsAndFiles) {
    bktest::Run r;
    r.program = "runtest_probe";
    // The space in "a b" shows that arguments arrive unsplit; the probe exits with its last
    // argument, here 3.
    r.args = {"a b", "3"};
    r.input = "1.5\nn\n";
    r.files = {{"IN.AUX", "x\r\ny"}};
    r.env = {{"PROBE_EXTRA", "on"}};
    std::string dir;
    bktest::RunResult res = bktest::run(r, &dir);
    EXPECT_EQ(res.status, 3);
    EXPECT_EQ(res.out, "1.5\nn\n");
    EXPECT_EQ(res.err, "display=headless extra=on args=a b;3;\n");
    EXPECT_EQ(res.files, (bktest::Files{{"IN.AUX", "x\r\ny"}, {"OUT.AUX", "x\r\ny!"}}));
    EXPECT_TRUE(std::filesystem::is_directory(dir));

    // The run's own setting must beat the headless default.
    r.env["BASINKIT_DISPLAY"] = "window";
    EXPECT_EQ(bktest::run(r).err, "display=window extra=on args=a b;3;\n");
}

TEST(RunTest, AHangingProgramIsKilled) {
    bktest::Run r;
    r.program = "runtest_probe";
    r.args = {"hang"};
    r.timeout_s = 1;
    bktest::RunResult res;
    // The macro expects exactly one nonfatal failure containing this text; run() still returns, so
    // res holds the killed child's status.
    EXPECT_NONFATAL_FAILURE(res = bktest::run(r), "did not end within 1 s");
    EXPECT_EQ(res.status, 128 + 9);
}

TEST(RunTest, MissingProgramExits127) {
    bktest::Run r;
    r.program = "no_such_program";
    EXPECT_EQ(bktest::run(r).status, 127);
}

TEST(RunTest, OutputsAreTheFilesMadeChangedOrRemoved) {
    bktest::Run r;
    r.files = {{"KEPT.AUX", "k"}, {"CHANGED.AUX", "a"}, {"GONE.AUX", "g"}};
    bktest::RunResult res;
    // Filled in by hand, with no program run; the empty NEW.AUX must still count as made.
    res.files = {{"KEPT.AUX", "k"}, {"CHANGED.AUX", "b"}, {"NEW.AUX", ""}};
    EXPECT_EQ(bktest::outputs(r, res),
              (bktest::Files{{"CHANGED.AUX", "b"}, {"GONE.AUX", "(removed)"}, {"NEW.AUX", ""}}));
}

TEST(RunTest, LinesOfEitherLineEnd) {
    EXPECT_EQ(bktest::lines_of("a\r\n\r\nb\nc"), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_TRUE(bktest::lines_of("").empty());
}

TEST(RunTest, CrLf) {
    EXPECT_EQ(bktest::crlf("a\nb\r\n\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(bktest::read_file(bktest::source("testing/runtest.h")).substr(0, 2), "//");
}

}  // namespace
