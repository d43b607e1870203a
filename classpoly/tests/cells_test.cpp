// The cell routine: corner values, classes and exclusions against the squares they give.
#include "classpoly/cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classpoly/drawing.h"
#include "classpoly/knots.h"

namespace {

using melvok::cell_squares;
using melvok::Corners;

constexpr int32_t X = -1;  // an excluded corner
const std::vector<float> limits12 = {1.0f, 2.0f};

struct Case {
    const char* what;
    Corners corners;               // corners 1 (I,J), 2 (I+1,J), 3 (I+1,J+1), 4 (I,J+1)
    std::vector<int32_t> classes;  // of the squares in file order; empty: no square
};

// Classes 1 up to the third sub-point row (1.0 equals the limit), 2 above: the squares of the
// third row add up to 6 and round up to class 2.
const std::vector<int32_t> rows_1122 = {1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2};

const Case cases[] = {
    {"four corners of class 2", {{1.5f, 1.5f, 1.5f, 1.5f}, {2, 2, 2, 2}}, {2}},
    {"classes 1 1 2 2", {{0.5f, 0.5f, 1.5f, 1.5f}, {1, 1, 2, 2}}, rows_1122},
    // Sub-point classes, L down and N across: 1 2 2 3 / 1 1 2 2 / 1 1 1 2 / 1 1 1 1.
    {"classes 1 1 1 3", {{0.5f, 0.5f, 0.5f, 2.5f}, {1, 1, 1, 3}}, {1, 2, 2, 1, 1, 2, 1, 1, 1}},
    {"one excluded corner, the others class 2", {{9.0f, 1.5f, 1.5f, 1.5f}, {X, 2, 2, 2}}, {2}},
    {"one normal corner", {{9.0f, 9.0f, 1.5f, 9.0f}, {X, X, 2, X}}, {2}},
    {"all four excluded", {{1.5f, 1.5f, 1.5f, 1.5f}, {X, X, X, X}}, {}},
    // Corners 1 and 3 take the value of corner 4 (1.5), not of corner 2 (0.5).
    {"corners 1 and 3 excluded",
     {{9.0f, 0.5f, 9.0f, 1.5f}, {X, 1, X, 2}},
     {1, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 1, 1, 2, 1}},
    // Corner 1 takes the mean 1.5; its square adds -1 to three 2s (5/4 gives 1), and the
    // squares at corner 3 add up to 10 (2.5 gives 3).
    {"corner 1 excluded, the others 2 3 2",
     {{9.0f, 1.5f, 2.5f, 1.5f}, {X, 2, 3, 2}},
     {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 3, 3}},
};

TEST(CellSquares, TableOfCorners) {
    const int32_t i = 3, j = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const melvok::CellSquares out = cell_squares(i, j, c.corners, limits12);
        ASSERT_EQ(static_cast<size_t>(out.n), c.classes.size());
        if (out.n == 0) continue;
        const int side = out.n == 1 ? 1 : out.n == 9 ? 3 : 4;
        const float h = 1.0f / static_cast<float>(side);
        for (int s = 0; s < out.n; ++s) {
            SCOPED_TRACE(s);
            const melvok::Polygon& p = out.p[static_cast<size_t>(s)];
            EXPECT_EQ(p.cls, c.classes[static_cast<size_t>(s)]);
            // Squares by A along I, then B along J; corners (0,0), (0,1), (1,1), (1,0).
            const float x = static_cast<float>(i - 1) + static_cast<float>(s / side) * h;
            const float y = static_cast<float>(j - 1) + static_cast<float>(s % side) * h;
            const float want[4][2] = {{x, y}, {x, y + h}, {x + h, y + h}, {x + h, y}};
            for (int v = 0; v < 4; ++v) {
                EXPECT_NEAR(p.v[static_cast<size_t>(v)].x, want[v][0], 1e-5f);
                EXPECT_NEAR(p.v[static_cast<size_t>(v)].y, want[v][1], 1e-5f);
            }
        }
    }
}

TEST(CellSquares, ThirdsAreWrittenWithTwoDecimals) {
    const Corners c{{0.5f, 0.5f, 0.5f, 2.5f}, {1, 1, 1, 3}};
    const melvok::CellSquares out = cell_squares(1, 1, c, limits12);
    ASSERT_EQ(out.n, 9);
    EXPECT_EQ(melvok::polygon_record(out.p[4].cls, out.p[4].v),
              " 1 4   0.33   0.33   0.33   0.67   0.67   0.67   0.67   0.33");
    EXPECT_EQ(melvok::polygon_record(out.p[8].cls, out.p[8].v),
              " 1 4   0.67   0.67   0.67   1.00   1.00   1.00   1.00   0.67");
}

TEST(KnotClasses, FirstLimitInFileOrderThatHolds) {
    const std::vector<float> v = {2.0f, 1.0f, 3.0f};
    EXPECT_EQ(melvok::value_class(2.0f, v, 4), 1);  // equal to a limit: that limit's class
    EXPECT_EQ(melvok::value_class(0.5f, v, 4), 1);  // 1.0 also holds, but 2.0 comes first
    EXPECT_EQ(melvok::value_class(2.5f, v, 4), 3);
    EXPECT_EQ(melvok::value_class(3.5f, v, 4), 4);  // above every limit
    EXPECT_EQ(melvok::value_class(-7.0f, {}, 1), 1);
}

}  // namespace
