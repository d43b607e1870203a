// The real window under Xvfb: knotedit 1 on the example basin, driven with real key events,
// marks three knots and ends with Q. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "testing/runtest.h"
#include "tests/xsession.h"

namespace {

TEST(Window, ExampleBasinMarkedWithRealKeys) {
    xtest::Session x;
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";

    const std::string dir = bktest::new_dir("knotedit-window");
    const bktest::Files files = bktest::source_files("examples/current");
    for (const auto& [name, text] : files)
        std::ofstream(dir + "/" + name, std::ios::binary) << text;

    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const bool started = x.start(bktest::bin("knotedit"), {"1"},
                                 {{"BASINKIT_DISPLAY", "window"}, {"BASINKIT_MOUSE", "off"}});
    std::filesystem::current_path(here);
    ASSERT_TRUE(started);
    const std::string window = x.output("xdotool search --sync --name 'basinkit: knotedit'");
    ASSERT_FALSE(window.empty()) << "no window";
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_EQ(x.run("xdotool windowfocus --sync " + id), 0);

    // From the start knot (18, 18): mark it, one knot west; PgDn (a move, not Q) meets the
    // island's ring and goes east only, back to the start; one knot north; quit.
    for (const char* keys : {"m", "Left", "Next", "Up", "q"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(x.run(std::string("xdotool key ") + keys), 0) << keys;
    }
    ASSERT_EQ(x.wait(20), 0);
    const std::vector<std::string> lines = bktest::lines_of(bktest::read_file(dir + "/CENTRE.AUX"));
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[2 + 16], "000021111111111114111111112000");  // I = 17
    EXPECT_EQ(lines[2 + 17], "000021111111122224411111112000");  // I = 18
}

}  // namespace
