// The real window under Xvfb: knotedit 1 on the example basin, driven with real key events,
// marks three knots and ends with Q. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include "testing/runtest.h"
#include "testing/viewtest.h"
#include "testing/xwindow.h"

namespace {

TEST(Window, ExampleBasinMarkedWithRealKeys) {
    xtest::Session x;
    if (const std::string missing = viewtest::window_missing(x); !missing.empty())
        GTEST_SKIP() << missing;

    const std::string dir = bktest::new_dir("knotedit-window");
    const bktest::Files files = bktest::source_files("examples/current");
    ASSERT_TRUE(viewtest::write_files(dir, files));
    ASSERT_TRUE(viewtest::open_window(x, dir, "knotedit", {"1"}, {{"BASINKIT_MOUSE", "off"}}));

    // From the start knot (18, 18): mark it, one knot west; PgDn (a move, not Q) meets the
    // island's ring and goes east only, back to the start; one knot north; quit.
    ASSERT_TRUE(viewtest::press_keys(x, {"m", "Left", "Next", "Up", "q"}, 300));
    ASSERT_EQ(x.wait(20), 0);
    const std::vector<std::string> lines = bktest::lines_of(bktest::read_file(dir + "/CENTRE.AUX"));
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[2 + 16], "000021111111111114111111112000");  // I = 17
    EXPECT_EQ(lines[2 + 17], "000021111111122224411111112000");  // I = 18
}

}  // namespace
