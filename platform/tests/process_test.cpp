/*
 * Checks how a program is looked up and how it is started, against a scratch tree that the fixture
 * builds for each test. Both tests run from inside that tree's work folder, where runnable copies
 * of zev lie ready to be picked up by mistake. Environment changes go through a scoped guard, so
 * one lookup case does not leak into the next. The working directory and the environment belong to
 * the whole process, so no other thread may rely on them meanwhile.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pc {
namespace {

namespace fs = std::filesystem;

// A settings change for one test, undone at its end.
struct Env {
    std::string name;
    // Empty when the variable was not set, which the destructor must tell apart from one set to an
    // empty string.
    std::optional<std::string> old;
    Env(const char* n, const char* value) : name(n) {
        if (const char* o = std::getenv(n)) old = o;
        value ? ::setenv(n, value, 1) : ::unsetenv(n);
    }
    ~Env() { old ? ::setenv(name.c_str(), old->c_str(), 1) : ::unsetenv(name.c_str()); }
};

void make_file(const fs::path& p, bool executable) {
    std::ofstream(p) << "#!/bin/sh\nexit 0\n";
    ::chmod(p.c_str(), executable ? 0755 : 0644);
}

struct ProcessTest : ::testing::Test {
    fs::path root;
    fs::path old_cwd = fs::current_path();
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so root is taken from tmpl only
        // afterwards.
        std::string tmpl = ::testing::TempDir() + "/process_test_XXXXXX";
        ASSERT_TRUE(::mkdtemp(tmpl.data()));
        root = tmpl;
        for (const char* d : {"abs", "noexec", "work", "work/rel"})
            fs::create_directories(root / d);
        make_file(root / "abs/zev", true);
        make_file(root / "noexec/zev", false);
        make_file(root / "work/zev", true);
        make_file(root / "work/rel/zev", true);
        fs::current_path(root / "work");
    }
    void TearDown() override { fs::current_path(old_cwd); }
};

TEST_F(ProcessTest, OnlyAbsolutePlacesAreSearched) {
    const std::string abs = (root / "abs").string(), noexec = (root / "noexec").string();
    Env unset("BASINKIT_ZEV", nullptr);
    struct Case {
        const char* zev;
        std::string path;
        std::optional<std::string> want;
    } const cases[] = {
        // The working directory and relative entries never count, nor a file without the
        // right to run it.
        {nullptr, ".:rel::" + noexec, std::nullopt},
        {nullptr, ".:rel:" + noexec + ":" + abs + "/", abs + "/zev"},
        {nullptr, "", std::nullopt},
        // The setting names the program when it is an absolute path.
        {"/opt/figure/zev", "", "/opt/figure/zev"},
        {"zev", ".:" + abs, abs + "/zev"},
    };
    for (const auto& c : cases) {
        // Both guards end with each pass, putting the old values back before the next case.
        Env zev("BASINKIT_ZEV", c.zev);
        Env path("PATH", c.path.c_str());
        EXPECT_EQ(find_program("BASINKIT_ZEV", "zev"), c.want) << c.path;
    }
    Env nopath("PATH", nullptr);
    EXPECT_EQ(find_program("BASINKIT_ZEV", "zev"), std::nullopt);
}

TEST_F(ProcessTest, RunsDirectlyAndWaits) {
    // With -c, the argument after the script becomes $0, so "a b;c" arrives as $1.
    EXPECT_EQ(run_and_wait("/bin/sh", {"-c", "echo $1 > out.txt; exit 3", "sh", "a b;c"}), 3);
    std::string got;
    std::getline(std::ifstream("out.txt"), got);
    EXPECT_EQ(got, "a b;c");  // one argument, not a command line
    EXPECT_EQ(run_and_wait((root / "missing").string(), {}), std::nullopt);
    EXPECT_EQ(run_and_wait((root / "noexec/zev").string(), {}), std::nullopt);
    // An executable zev does lie in the working directory, so the refusal comes from the path
    // being relative.
    EXPECT_EQ(run_and_wait("zev", {}), std::nullopt);  // relative: never started
}

}  // namespace
}  // namespace pc
