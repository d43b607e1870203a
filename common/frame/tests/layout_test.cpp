/*
 * Checks the spacing, the placing of the drawing area, the fitting of the user window and the
 * mapping to pixels by plain arithmetic, without starting graphics. The routines work on global
 * metrics that outlast a test, so each test first sets those it depends on; the spacing has to be
 * set before setscreen is given hline.
 */
#include "common/frame/layout.h"

#include <gtest/gtest.h>

#include "common/frame/globals.h"

namespace frame {
namespace {

// A 640 x 480 screen with square pixels and the 8 x 8 font.
void vga() {
    xfull = 639, yfull = 479, aspect = 1.0;
    wlett = hlett = 8;
    RESOL = true;
    screenaspect = 5.0 / 6.0;
    setspacing();
}

TEST(Layout, VgaWithRightRoom25) {
    vga();
    EXPECT_EQ(hblank, 4);
    EXPECT_EQ(hblank2, 2);
    EXPECT_EQ(hline, 12);
    EXPECT_EQ(hline2, 10);
    setscreen(xfull * 2 / 3, wlett, 25 * wlett, hline, hline);
    EXPECT_EQ(xscreen, 426);
    EXPECT_EQ(yscreen, 355);
    EXPECT_DOUBLE_EQ(screenaspect, 355.0 / 426.0);
    EXPECT_EQ(xview, 10);
    // Of the 453 rows of room 355 are used; half the remaining 98, plus the 13 above the room,
    // gives 62.
    EXPECT_EQ(yview, 62);
    EXPECT_EQ(xdown, 10);
    EXPECT_EQ(ydown, 418);
}

TEST(Layout, CgaLineSpacing) {
    hlett = 8;
    RESOL = false;
    setspacing();
    EXPECT_EQ(hblank, 2);
    EXPECT_EQ(hblank2, 1);
    EXPECT_EQ(hline, 10);
    EXPECT_EQ(hline2, 9);
}

TEST(Layout, ShortHeightShrinksTheWidthAndCentresIt) {
    vga();
    yfull = 299;
    // A width of 426 would need 355 rows, more than the 273 there are, so the height decides.
    setscreen(426, 8, 200, 12, 12);
    EXPECT_EQ(yscreen, 273);                // the vertical room
    EXPECT_EQ(xscreen, 327);                // trunc(273 / (5/6))
    EXPECT_EQ(xview, 9 + (429 - 327) / 2);  // centred in the horizontal room
    EXPECT_EQ(yview, 13);
    EXPECT_EQ(ydown, 13 + 273 + 1);
    EXPECT_DOUBLE_EQ(screenaspect, 273.0 / 327.0);
}

TEST(Layout, WindowFit) {
    screenaspect = 5.0 / 6.0;
    // The height 20 needs a width of 20 / (5/6) = 24, and the missing 14 is shared out, 7 on each
    // side.
    const Window tall = fitwindow(0, 0, 10, 20);  // h = 24 > w = 10
    EXPECT_DOUBLE_EQ(tall.xmin, -7);
    EXPECT_DOUBLE_EQ(tall.xmax, 17);
    EXPECT_DOUBLE_EQ(tall.ymin, 0);
    EXPECT_DOUBLE_EQ(tall.ymax, 20);
    const Window wide = fitwindow(0, 0, 30, 10);  // h = 12 <= 30
    EXPECT_DOUBLE_EQ(wide.xmin, 0);
    EXPECT_DOUBLE_EQ(wide.xmax, 30);
    EXPECT_DOUBLE_EQ(wide.ymax, 25);
}

TEST(Layout, ScreenMappingTruncatesTowardZero) {
    xscreen = 426, yscreen = 355, aspect = 1.0;
    xmin = 0, xmax = 106.5, ymin = 0;  // a quarter unit per pixel
    setscale();
    ASSERT_DOUBLE_EQ(dx, 0.25);
    // From 1.5 pixels left of xmin up to 0.5 right of it: column 0.
    for (double x : {-0.374, -0.2, 0.0, 0.124}) EXPECT_EQ(mapx(x), 0) << x;
    EXPECT_EQ(mapx(-0.375), -1);
    EXPECT_EQ(mapx(0.125), 1);
    EXPECT_EQ(mapx(106.5), 426);
    EXPECT_EQ(mapy(0), 355);
    EXPECT_EQ(mapy(0.124), 355);
    EXPECT_EQ(mapy(-0.374), 355);
    EXPECT_EQ(mapy(1), 351);
}

TEST(Layout, AFarPointMapsWithoutOverflow) {
    xscreen = 426, yscreen = 355, aspect = 1.0;
    xmin = 0, xmax = 1e-6, ymin = 0;
    setscale();
    // The true column, about 4.26e14, does not fit an int; the offset is held at 1e9, which leaves
    // room for the 355 in mapy.
    EXPECT_EQ(mapx(1e6), 1000000000);
    EXPECT_EQ(mapx(-1e6), -1000000000);
    EXPECT_EQ(mapy(1e6), 355 - 1000000000);
}

}  // namespace
}  // namespace frame
