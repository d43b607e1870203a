// The real window under Xvfb: curview on the example basin, driven with real key events
// through the picture, the browser and the station editor. Skipped where Xvfb or xdotool is
// missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "curview/tests/fixture.h"
#include "testing/runtest.h"
#include "testing/xwindow.h"

namespace {

TEST(Window, ExampleBasinThroughAllThreeStages) {
    xtest::Session x;
    if (const std::string missing = viewtest::window_missing(x); !missing.empty())
        GTEST_SKIP() << missing;

    const std::string dir = bktest::new_dir("curview-window");
    ASSERT_TRUE(curtest::write_files(dir, bktest::source_files("examples/current")));
    ASSERT_TRUE(viewtest::open_window(x, dir, "curview"));

    // C, Y to the browser, two cursor moves, C; Y to the editor, omit, the next station, C.
    ASSERT_TRUE(
        viewtest::press_keys(x, {"c", "y", "Left", "Up", "c", "y", "o", "Right", "c"}, 400));
    EXPECT_EQ(x.wait(20), 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/REARR.AUX"));
}

}  // namespace
