// The real window under Xvfb: isoview on the example basin after melvas, driven with real key
// events through the picture stage and the browser. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "testing/runtest.h"
#include "tests/xsession.h"

namespace {

bktest::Files example() {
    bktest::Files files;
    for (const auto& e :
         std::filesystem::directory_iterator(bktest::source("examples/concentration")))
        files[e.path().filename().string()] = bktest::read_file(e.path().string());
    return files;
}

TEST(Window, ExampleBasinThroughBothStages) {
    xtest::Session x;
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";

    // melvas draws component 0 with its nine default isolines.
    std::string dir;
    const bktest::RunResult m =
        bktest::run({.program = "melvas", .input = "y\nn\n\n", .files = example()}, &dir);
    ASSERT_EQ(m.status, 0) << m.err;
    ASSERT_TRUE(m.files.count("CRTEZ.AUX"));

    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const bool started = x.start(bktest::bin("isoview"), {}, {{"BASINKIT_DISPLAY", "window"}});
    std::filesystem::current_path(here);
    ASSERT_TRUE(started);
    const std::string window = x.output("xdotool search --sync --name 'basinkit: isoview'");
    ASSERT_FALSE(window.empty()) << "no window";
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_EQ(x.run("xdotool windowfocus --sync " + id), 0);

    // Alt-Enter at the first pause, C, Y to the question, two cursor moves, C.
    for (const char* keys : {"alt+Return", "c", "y", "Left", "Up", "c"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ASSERT_EQ(x.run(std::string("xdotool key ") + keys), 0) << keys;
    }
    EXPECT_EQ(x.wait(20), 0);
}

}  // namespace
