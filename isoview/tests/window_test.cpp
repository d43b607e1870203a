// The real window under Xvfb: isoview on the example basin after melvas, driven with real key
// events through the picture stage and the browser. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include "isoview/tests/fixture.h"
#include "testing/runtest.h"
#include "testing/xwindow.h"

namespace {

TEST(Window, ExampleBasinThroughBothStages) {
    xtest::Session x;
    if (const std::string missing = viewtest::window_missing(x); !missing.empty())
        GTEST_SKIP() << missing;

    // isoview starts where melvas has drawn the example basin.
    std::string dir;
    isotest::example_after_melvas(&dir);
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(viewtest::open_window(x, dir, "isoview"));

    // Alt-Enter at the first pause, C, Y to the question, two cursor moves, C.
    ASSERT_TRUE(viewtest::press_keys(x, {"alt+Return", "c", "y", "Left", "Up", "c"}, 400));
    EXPECT_EQ(x.wait(20), 0);
}

}  // namespace
