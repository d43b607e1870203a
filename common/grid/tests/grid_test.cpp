// The grid module: knot indices, the bell, the pause and the grid limits.
#include "common/grid/grid.h"

#include <gtest/gtest.h>

#include "common/records/console.h"
#include "common/records/errstop.h"
#include "common/records/tests/console_run.h"

namespace {

TEST(Grid, KnotIndices) {
    grid::NX = 100, grid::NY = 50, grid::NXY = 5000;
    EXPECT_EQ(grid::GRIDINDEX(1, 1), 1);
    EXPECT_EQ(grid::GRIDINDEX(1, 50), 50);
    EXPECT_EQ(grid::GRIDINDEX(2, 1), 51);
    EXPECT_EQ(grid::GRIDINDEX(100, 50), 5000);
    EXPECT_EQ(grid::GRIDINDEX2(1, 1), 5001);
    EXPECT_EQ(grid::GRIDINDEX2(100, 50), 10000);  // both planes of a 10000-element array
    // Nothing is tested: a J beyond NY is the knot of the next row.
    EXPECT_EQ(grid::GRIDINDEX(1, 51), grid::GRIDINDEX(2, 1));
    EXPECT_EQ(grid::GRIDINDEX(0, 1), -49);
}

TEST(Grid, BellTwiceAndPause) {
    auto r = bktest::run_console("", [] {
        grid::BELL();
        grid::BELL();
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "\a\n\a\n");

    // The typed line is dropped; the end of standard input also returns.
    for (const char* input : {"anything\n", ""}) {
        r = bktest::run_console(input, [] {
            grid::PAUSEENTER();
            rt::con::record(" after");
        });
        EXPECT_EQ(r.status, 0) << input;
        EXPECT_EQ(r.out, "\nPress ENTER to continue \n\n\nafter\n") << input;
    }
}

TEST(Grid, Limits) {
    EXPECT_NO_THROW(grid::check_limits(100, 50, "IZVOR.AUX"));
    EXPECT_NO_THROW(grid::check_limits(1, 80, "IZVOR.AUX"));
    EXPECT_NO_THROW(grid::check_limits(5000, 1, "IZVOR.AUX"));
    const int64_t beyond[][2] = {
        {0, 10}, {10, 0}, {1, 81}, {5001, 1}, {101, 50}, {int64_t{1} << 40, 80}, {-100, -50}};
    for (const auto& g : beyond)
        EXPECT_THROW(grid::check_limits(g[0], g[1], "IZVOR.AUX"), rt::ErrorStop);
    try {
        grid::check_limits(81, 10, "IZVOR.AUX");
    } catch (const rt::ErrorStop& e) {
        EXPECT_STREQ(e.what(),
                     "IZVOR.AUX: grid of 81 x 10 knots is beyond the limits (NX >= 1, 1 <= NY <= "
                     "80, NX*NY <= 5000)");
    }
}

}  // namespace
