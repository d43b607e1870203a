// The real window under Xvfb: curview on the example basin, driven with real key events
// through the picture, the browser and the station editor. Skipped where Xvfb or xdotool is
// missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "curview/tests/fixture.h"
#include "testing/runtest.h"
#include "tests/xsession.h"

namespace {

TEST(Window, ExampleBasinThroughAllThreeStages) {
    xtest::Session x;
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";

    const std::string dir = bktest::new_dir("curview-window");
    ASSERT_TRUE(curtest::write_files(dir, bktest::source_files("examples/current")));
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const bool started = x.start(bktest::bin("curview"), {}, {{"BASINKIT_DISPLAY", "window"}});
    std::filesystem::current_path(here);
    ASSERT_TRUE(started);
    const std::string window = x.output("xdotool search --sync --name 'basinkit: curview'");
    ASSERT_FALSE(window.empty()) << "no window";
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_EQ(x.run("xdotool windowfocus --sync " + id), 0);

    // C, Y to the browser, two cursor moves, C; Y to the editor, omit, the next station, C.
    for (const char* keys : {"c", "y", "Left", "Up", "c", "y", "o", "Right", "c"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ASSERT_EQ(x.run(std::string("xdotool key ") + keys), 0) << keys;
    }
    EXPECT_EQ(x.wait(20), 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/REARR.AUX"));
}

}  // namespace
