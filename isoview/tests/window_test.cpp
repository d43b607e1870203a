// The real window under Xvfb: isoview on the example basin after melvas, driven with real key
// events through the picture stage and the browser. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "isoview/tests/fixture.h"
#include "testing/runtest.h"
#include "tests/xsession.h"

namespace {

TEST(Window, ExampleBasinThroughBothStages) {
    xtest::Session x;
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";

    // isoview starts where melvas has drawn the example basin.
    std::string dir;
    isotest::example_after_melvas(&dir);
    ASSERT_FALSE(HasFailure());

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
