#include "common/frame/cursor.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace frame {
namespace {

TEST(Cursor, MoveRule) {
    // From the water knot (5, 5) on a 10 x 8 grid; `water` lists the other water knots.
    struct Case {
        int ti, tj;
        std::set<std::pair<int, int>> water;
        int i, j;
    } cases[] = {
        {6, 6, {{6, 6}}, 6, 6},          // the target itself
        {6, 6, {{6, 5}, {5, 6}}, 6, 5},  // land: only the column
        {6, 6, {{5, 6}}, 5, 6},          // column on land too: only the row
        {6, 6, {}, 5, 5},                // nowhere to go
        {-1, 5, {{0, 5}}, 5, 5},         // off the grid on each side
        {10, 5, {}, 5, 5},
        {5, -1, {}, 5, 5},
        {5, 8, {}, 5, 5},
        {9, 7, {{9, 7}}, 9, 7},  // the last knot is inside
        {0, 0, {{0, 5}, {5, 0}}, 0, 5},
    };
    for (const Case& c : cases) {
        auto water = [&](int i, int j) { return (i == 5 && j == 5) || c.water.count({i, j}); };
        int i = 5, j = 5;
        movecell(c.ti, c.tj, 10, 8, i, j, water);
        EXPECT_EQ(std::make_pair(i, j), std::make_pair(c.i, c.j)) << c.ti << "," << c.tj;
    }
}

}  // namespace
}  // namespace frame
