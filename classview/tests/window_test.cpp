// The real window under Xvfb: kadris on the example basin after melvas and melvok, driven with
// real key events to its end. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "classview/tests/fixture.h"
#include "testing/xwindow.h"

namespace {

TEST(Window, ExampleBasinUntilC) {
    xtest::Session x;
    if (const std::string missing = viewtest::window_missing(x); !missing.empty())
        GTEST_SKIP() << missing;

    std::string dir;
    viewtest::example_after_melvok(&dir);
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(viewtest::open_window(x, dir, "kadris"));

    // Keys that leave the picture (Space, Alt-I twice, F9, Alt-C), then C ends it.
    for (const char* keys : {"space", "alt+i", "alt+i", "F9", "alt+c", "c"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(x.run(std::string("xdotool key ") + keys), 0) << keys;
        if (std::string(keys) != "c") {
            EXPECT_EQ(x.wait(0.2), -1) << "ended on " << keys;
        }
    }
    EXPECT_EQ(x.wait(20), 0);
}

}  // namespace
