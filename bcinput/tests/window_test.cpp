// The real window under Xvfb: bcinput on the small basin, its three values typed with real key
// events on the picture. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include "bcinput/tests/fixture.h"
#include "testing/runtest.h"
#include "testing/viewtest.h"
#include "testing/xwindow.h"

namespace {

TEST(Window, ValuesTypedInTheWindow) {
    xtest::Session x;
    if (const std::string missing = viewtest::window_missing(x); !missing.empty())
        GTEST_SKIP() << missing;

    const std::string dir = bktest::new_dir("bcinput_window_");
    ASSERT_TRUE(viewtest::write_files(dir, bctest::fixture()));
    // The notice's pause reads the end of standard input and goes on.
    ASSERT_TRUE(viewtest::open_window(x, dir, "bcinput", {}, {}, true));

    // Each marker blinks for about a second before the first key of its location counts.
    ASSERT_TRUE(viewtest::press_keys(
        x,
        {"Return", "1 2 BackSpace 5 Return", "Return", "7 period 5 Return", "Return", "0 Return"},
        400, "--delay 50 "));
    EXPECT_EQ(x.wait(20), 0);
    EXPECT_EQ(bktest::read_file(dir + "/CONFLX.AUX"),
              bktest::crlf("   4   3 0.1500E+02\n   6   4 0.7500E+01\n   5   5 0.0000E+00\n"));
}

}  // namespace
