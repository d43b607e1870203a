// The domain and excluded-point outlines.
#include "common/grid/outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/grid/grid.h"

namespace {

using Edges = std::vector<grid::KnotEdge>;

// A plane from NX rows of NY digits, row I = 1 first.
std::vector<int32_t> plane(const std::vector<std::string>& rows) {
    grid::NX = static_cast<int32_t>(rows.size());
    grid::NY = static_cast<int32_t>(rows[0].size());
    grid::NXY = grid::NX * grid::NY;
    std::vector<int32_t> p;
    for (const std::string& r : rows)
        for (char c : r) p.push_back(c - '0');
    return p;
}

TEST(Outline, DomainCells) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        Edges want;
    } cases[] = {
        {"land at (2,2): edges at constant I first", {"11", "10"}, {{1, 1, 1, 2}, {1, 1, 2, 1}}},
        {"water on a diagonal only", {"10", "01"}, {}},
        {"one water corner", {"10", "00"}, {}},
        {"all water", {"11", "11"}, {}},
        {"land at (1,1)", {"01", "11"}, {{2, 1, 2, 2}, {1, 2, 2, 2}}},
        {"a shared edge comes twice",
         {"01", "11", "01"},
         {{2, 1, 2, 2}, {1, 2, 2, 2}, {2, 1, 2, 2}, {2, 2, 3, 2}}},
        {"row I = 1 land", {"000", "111", "111"}, {{2, 1, 2, 2}, {2, 2, 2, 3}}},
        {"no water", {"00", "00"}, {}},
        {"codes above 1 are water", {"23", "40"}, {{1, 1, 1, 2}, {1, 1, 2, 1}}},
    };
    for (const Case& c : cases) {
        const auto p = plane(c.rows);
        EXPECT_EQ(grid::domain_outline(p), c.want) << c.what;
    }
}

TEST(Outline, DomainNeedsCells) {
    EXPECT_TRUE(grid::domain_outline(plane({"1101"})).empty());
    EXPECT_TRUE(grid::domain_outline(plane({"1", "0", "1"})).empty());
}

TEST(Outline, ExcludedPairs) {
    // (5,7), (6,7), (7,7) in a row along I, and a pair on the last row J = NY = 8 that is not
    // examined, and a lone one.
    std::vector<std::string> rows(8, std::string(8, '1'));
    rows[4][6] = rows[5][6] = rows[6][6] = '9';
    rows[1][7] = rows[2][7] = '9';
    rows[0][0] = '9';
    const auto p = plane(rows);
    EXPECT_EQ(grid::excluded_outline(p, 9), (Edges{{5, 7, 6, 7}, {6, 7, 7, 7}}));

    // Along J; and the last column I = NX is not examined.
    const auto q = plane({"1999", "1111", "0990"});
    EXPECT_EQ(grid::excluded_outline(q, 9), (Edges{{1, 2, 1, 3}, {1, 3, 1, 4}}));
}

}  // namespace
