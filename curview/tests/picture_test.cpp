// The current picture of stage 0: vectors, numeric and natural border, the station, the text
// labels, the scale bar, and what Scaling does to them.
#include "curview/picture.h"

#include <gtest/gtest.h>

#include "curview/tests/fixture.h"

namespace curtest {
namespace {

using curview::Bar;
using curview::scalebarof;

// The scale bar's row: its text from the strip's left end, its line half a letter lower.
constexpr int ybar = ystrip + 4;

// The dialog of key B with every field kept but Scaling.
std::string scaled(const std::string& scaling) {
    return "key B\nkey Enter Enter Enter\ntext " + scaling +
           "\nkey Enter Enter Enter Enter y\nsnapshot s\nkey C\nkey N N\n";
}

bool anylit(const pc::Framebuffer& fb, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (lit(fb, x, y)) return true;
    return false;
}

TEST(Picture, VectorsBordersStationLabelsAndTheScaleBar) {
    const View v = run(fixture(), "snapshot s\nkey C\nkey N N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    // The vector from (2, 1) up to (2, 2): its whole line, nothing beyond its end; the dot
    // round its knot.
    for (int y = sy(2); y <= sy(1); ++y) ASSERT_TRUE(lit(fb, sx(2), y)) << y;
    EXPECT_FALSE(lit(fb, sx(2), sy(2) - 1));
    EXPECT_TRUE(lit(fb, sx(2) + 1, sy(1)));
    EXPECT_TRUE(lit(fb, sx(2) - 1, sy(1)));
    // The vector from (5, 2) half a unit to the right, with no arrow head.
    EXPECT_TRUE(lit(fb, sx(5.5), sy(2)));
    EXPECT_FALSE(lit(fb, sx(5.5) + 1, sy(2)));
    EXPECT_FALSE(lit(fb, sx(5.5) - 2, sy(2) - 2));
    // Numeric border, natural border, the station's circle of 5 pixels.
    EXPECT_TRUE(lit(fb, sx(8), sy(0)));
    EXPECT_TRUE(lit(fb, sx(10), sy(3)));
    EXPECT_TRUE(lit(fb, sx(1), sy(3)));
    EXPECT_TRUE(lit(fb, sx(7) + 5, sy(1)));
    EXPECT_TRUE(lit(fb, sx(7), sy(1) - 5));
    EXPECT_FALSE(lit(fb, sx(7), sy(1)));
    // The label in the area; the one whose point lies 3 rows above it is left out whole.
    EXPECT_TRUE(has_text(fb, sx(6.5), sy(3.5), "Bay"));
    EXPECT_FALSE(anylit(fb, sx(1), yview, sx(1) + 24, yview + 5));
    // 1 grid unit is 42.6 pixels: a bar of 43 pixels stands for 43 * 10 / 42.6 cm/s.
    EXPECT_TRUE(has_text(fb, xview, ystrip, " 10.09 CM/S: "));
    const int x0 = xview + 13 * 8;
    for (int x = x0; x < x0 + 43; ++x) ASSERT_TRUE(lit(fb, x, ybar)) << x;
    EXPECT_FALSE(lit(fb, x0 + 43, ybar));
    EXPECT_FALSE(lit(fb, x0, ybar - 1));
}

TEST(Picture, ScalingStretchesTheVectorsAndTheBar) {
    // Scaling 2: the vector reaches (2, 3); the bar of 85.2 pixels is cut to its limit of
    // 426 / 2 - 16 * 8 = 85 and its label falls with it.
    View v = run(fixture(), scaled("2"));
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    pc::Framebuffer fb = v.snap("s");
    for (int y = sy(3); y <= sy(1); ++y) ASSERT_TRUE(lit(fb, sx(2), y)) << y;
    EXPECT_FALSE(lit(fb, sx(2), sy(3) - 1));
    EXPECT_TRUE(lit(fb, sx(6), sy(2)));
    EXPECT_TRUE(has_text(fb, xview, ystrip, " 9.98 CM/S: "));
    EXPECT_TRUE(lit(fb, xview + 12 * 8 + 84, ybar));
    EXPECT_FALSE(lit(fb, xview + 12 * 8 + 85, ybar));

    // Scaling -1: the vector turns back through its knot; the bar is as long as at 1.
    v = run(fixture(), scaled("-1"));
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    fb = v.snap("s");
    EXPECT_TRUE(lit(fb, sx(2), sy(0.5)));
    EXPECT_FALSE(lit(fb, sx(2), sy(1.5)));
    EXPECT_TRUE(has_text(fb, xview, ystrip, " 10.09 CM/S: "));

    // Scaling 0: only the dots, and no scale bar.
    v = run(fixture(), scaled("0"));
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    fb = v.snap("s");
    EXPECT_TRUE(lit(fb, sx(2) + 1, sy(1)));
    EXPECT_FALSE(lit(fb, sx(2), sy(1) - 5));
    EXPECT_FALSE(anylit(fb, xview, ystrip - 1, xview + xscreen, ystrip + 9));
}

TEST(Picture, ScaleBarOfTheVectorLength) {
    const struct {
        double scaling, l, v, unit;
        int limit;
        std::optional<Bar> bar;
    } cases[] = {
        {1, 1, 10, 10.0 / 426, 85, Bar{43, 430 / 42.6}},
        // 300 pixels for 10 cm/s: 85 pixels labelled 2.83.
        {1, 3, 10, 0.01, 85, Bar{85, 850 / 300.0}},
        {-2, 1, -10, 0.1, 85, Bar{20, -10}},
        // A bar below half a pixel is still one pixel long.
        {1, 0.001, 10, 0.01, 85, Bar{1, 100}},
        {0, 1, 10, 0.1, 85, std::nullopt},
        // A vector without length stands for no velocity: no bar (and no division by 0).
        {1, 0, 10, 0.1, 85, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto bar = scalebarof(c.scaling, c.l, c.v, c.unit, c.limit);
        ASSERT_EQ(bar.has_value(), c.bar.has_value()) << c.l;
        if (!bar) continue;
        EXPECT_EQ(bar->length, c.bar->length) << c.l;
        EXPECT_DOUBLE_EQ(bar->value, c.bar->value) << c.l;
    }
}

}  // namespace
}  // namespace curtest
