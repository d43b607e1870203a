// What the end of a run leaves of the files the run created new.
#include "common/records/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "common/records/tests/console_run.h"

namespace {

namespace fs = std::filesystem;

// One new file of each kind beside a file the run found, then `end` while the last two are
// still being written.
void make_files_and(const std::function<void()>& end) {
    rt::NewFile complete("COMPLETE.AUX");
    complete.line("done");
    complete.close();
    rt::NewFile empty("EMPTY.AUX");
    empty.close();
    rt::NewFile kept("KEPT.AUX");
    kept.line("the only copy");
    kept.close();
    kept.keep();
    // Names match without regard to case: OLD.AUX exists already, so a file handed out here ends
    // the run with abort() and a wrong status.
    if (rt::NewFile::try_create("old.aux")) std::abort();
    auto begun = rt::NewFile::try_create("BEGUN.AUX");
    begun->line("half");
    // No line is written to this one and it is still open at end(), which tells it from EMPTY.AUX,
    // closed before.
    rt::NewFile nothing("NOTHING.AUX");
    end();
}

TEST(NewFiles, AFailedOutputTakesTheRunsNewFilesOtherStopsOnlyThoseHoldingNothing) {
    const std::set<std::string> all = {"OLD.AUX",  "COMPLETE.AUX", "EMPTY.AUX",
                                       "KEPT.AUX", "BEGUN.AUX",    "NOTHING.AUX"};
    std::set<std::string> but_nothing = all;
    but_nothing.erase("NOTHING.AUX");
    const struct {
        const char* what;
        std::function<void()> end;
        int status;
        const char* err;
        std::set<std::string> left;
    } cases[] = {
        {"normal end", [] {}, 0, "", all},
        {"damaged input", [] { rt::error_stop("line 3 of X.AUX: not a number"); }, 1,
         "error: line 3 of X.AUX: not a number\n", but_nothing},
        {"own message", [] { rt::failed_end(); }, 1, "", but_nothing},
        {"failed write",
         [] { rt::output_failed("cannot write Y.AUX"); },
         1,
         "error: cannot write Y.AUX\n",
         {"OLD.AUX", "KEPT.AUX"}},
    };
    for (const auto& c : cases) {
        // mkdtemp() replaces the X characters in place, so it needs a writable string; each case
        // gets a directory of its own.
        std::string tmpl = ::testing::TempDir() + "/newfiles_XXXXXX";
        const fs::path dir = ::mkdtemp(tmpl.data());
        const bktest::ConsoleRun r = bktest::run_console("", [&] {
            if (::chdir(dir.c_str()) != 0) std::abort();
            // Made through stdio and not rt::NewFile, so it stands for a file the run found and
            // must survive even the failed write.
            std::fclose(std::fopen("OLD.AUX", "w"));
            make_files_and(c.end);
        });
        // The names are collected after the run has ended and before remove_all(); the
        // expectations come last, so a failing case still has its directory removed.
        std::set<std::string> left;
        for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
        fs::remove_all(dir);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
        EXPECT_EQ(left, c.left) << c.what;
    }
}

}  // namespace
