#include "common/domain/domain.h"

#include <gtest/gtest.h>

namespace domain {
namespace {

std::optional<Placement> scan(const std::string& text) {
    auto src = pc::InFile::from_text("DOMAIN.AUX", text);
    return read_placement(*src);
}

TEST(UserCoords, Rule) {
    struct Case {
        Placement p;
        double h;
        int32_t i, j;
        double x, y;
    } const cases[] = {
        {{}, 0.5, 3, 2, 1.0, 0.5},                // no domain file
        {{0, 1, 10, 20}, 1.0, 2, 1, 10.0, 21.0},  // a quarter turn
        {{0, 1, 10, 20}, 1.0, 1, 3, 8.0, 20.0},   // X = X0 - j h, Y = Y0 + i h
        {{1, 0, 5, 7}, 2.0, 1, 1, 5.0, 7.0},      // knot (1, 1) at the offset
    };
    for (const auto& c : cases) {
        const UserXY u = user_coords(c.p, c.h, c.i, c.j);
        EXPECT_DOUBLE_EQ(u.x, c.x) << c.i << "," << c.j;
        EXPECT_DOUBLE_EQ(u.y, c.y) << c.i << "," << c.j;
    }
}

TEST(ReadPlacement, TheBrowsersScan) {
    const auto p = scan("A bay\r\n120 80 0.8 0.6 1.5\r\n1 2 3 4 5\r\n-3.5 4e2\r\n");
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->cosrot, 0.8);
    EXPECT_DOUBLE_EQ(p->sinrot, 0.6);
    EXPECT_DOUBLE_EQ(p->x0, -3.5);
    EXPECT_DOUBLE_EQ(p->y0, 400.0);
}

TEST(ReadPlacement, LayoutFaultsShiftTheValues) {
    // D2 with a decimal point: the integer scan stops at the point, the values slide, and
    // line 3 is taken for the offset.
    const auto point = scan("t\n120 80.5 0.8 0.6 1.5\n1 2 3 4 5\n7 8\n");
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(point->cosrot, 0.5);
    EXPECT_DOUBLE_EQ(point->sinrot, 0.8);
    EXPECT_DOUBLE_EQ(point->x0, 1.0);
    EXPECT_DOUBLE_EQ(point->y0, 2.0);
    // An empty line 3: the white space after line 2 swallows it and line 4 is skipped.
    EXPECT_FALSE(scan("t\n120 80 0.8 0.6 1.5\n\n7 8\n"));
    const auto gap = scan("t\n120 80 0.8 0.6 1.5\n\n7 8\n9 10\n");
    ASSERT_TRUE(gap);
    EXPECT_DOUBLE_EQ(gap->x0, 9.0);
}

TEST(ReadPlacement, DamagedFileGivesNothing) {
    for (const char* text :
         {"", "t\n", "t\n1 2 x 0 0\n1\n0 0\n", "t\n1 2 1 0 0\n1\n", "t\n1 2 1 0 0\n1\nnan 0\n",
          "t\n1 2 1 0 0\n1\n0x10 0\n", "t\n1 2 1e999 0 0\n1\n0 0\n"})
        EXPECT_FALSE(scan(text)) << text;
}

}  // namespace
}  // namespace domain
