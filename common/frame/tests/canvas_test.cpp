/*
 * Draws on the printer's page bitmap and compares the dots set there with dots worked out by hand.
 * The page and its measures are globals: the fixture makes a fresh page for each of its tests and
 * frees it afterwards, while the two tests of the byte stream do this themselves. Dots accumulate
 * on the page, so a test clears it between two pictures. Coordinates count from the page's corner
 * until prnorigin moves them to the picture's corner.
 */
#include "common/frame/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "common/frame/globals.h"

namespace frame {
namespace {

using Dots = std::set<std::pair<int, int>>;

// Every dot set on the page, in page coordinates.
Dots dots() {
    // A byte holds eight dots of one column, the top one in bit 0x80; bit 0x40 of a byte in band 1
    // is therefore row 1 * 8 + 1 = 9.
    Dots d;
    for (int band = 0; band < prnbands; ++band)
        for (int x = 0; x < prncols; ++x)
            for (int r = 0; r < 8; ++r)
                if (prnbitmap[band * prncols + x] & (0x80 >> r)) d.insert({x, band * 8 + r});
    return d;
}

class Canvas : public ::testing::Test {
  protected:
    void SetUp() override {
        screenaspect = 5.0 / 6.0;
        // When this assertion fails, the test body is not run, so no test draws on a page that
        // does not exist.
        ASSERT_NE(prnpage(912, 0, 0, 0, 0), nullptr);
    }
    void TearDown() override { prnfree(); }
};

// The bands must cover the rows 0 to prnframey: 383 rows need 48 bands of 8, and 48 * 914 columns
// make the 43872 bytes.
TEST_F(Canvas, ThePageOfTheViewers) {
    EXPECT_EQ(prnwidth, 911);
    EXPECT_EQ(prnheight, 380);
    EXPECT_EQ(prncols, 914);
    EXPECT_EQ(prnframey, 382);
    EXPECT_EQ(prnbands, 48);
    EXPECT_EQ(prnbitmap.size(), 43872u);
    EXPECT_EQ(prnleft, 1);
    EXPECT_EQ(prntop, 1);
    EXPECT_EQ(prnxlim, prnframex);
    EXPECT_EQ(prnylim, prnframey);
}

TEST_F(Canvas, DotBitsLieInTheirBands) {
    prnpixel(3, 0);
    prnpixel(3, 9);
    EXPECT_EQ(prnbitmap[3], 0x80);
    EXPECT_EQ(prnbitmap[prncols + 3], 0x40);
}

TEST_F(Canvas, DotsAreClippedBeforeAndAfterTheOffset) {
    prnorigin();
    prnpixel(-1, 5);  // dropped although the offset would bring it onto the page
    prnpixel(5, -1);
    EXPECT_TRUE(dots().empty());
    // The offset is taken off here because prnpixel adds it again; the dot lands exactly on
    // prnxlim, prnylim.
    prnpixel(prnxlim - prnxoff, prnylim - prnyoff);  // exactly at the limits: set
    prnpixel(prnxlim - prnxoff + 1, 0);              // one beyond: dropped
    prnpixel(0, prnylim - prnyoff + 1);
    EXPECT_EQ(dots(), (Dots{{prnxlim, prnylim}}));
}

// A line takes one dot per step of its longer side: from (0, 0) to (7, 3) that is 8 dots, and a
// line of no length is one dot. Rounding must not depend on the direction, or a border drawn from
// its other end would differ.
TEST_F(Canvas, ALineAndItsReverseSetTheSameDots) {
    const int lines[][4] = {{0, 5, 10, 5}, {0, 0, 7, 3},  {2, 9, 5, 0}, {0, 0, 6, 6},
                            {10, 1, 3, 8}, {0, 0, 1, 10}, {4, 4, 4, 4}, {20, 3, 0, 0},
                            {5, 0, 0, 12}, {0, 7, 13, 2}};
    for (const auto& l : lines) {
        prnclear();
        prnline(l[0], l[1], l[2], l[3]);
        const Dots forward = dots();
        prnclear();
        prnline(l[2], l[3], l[0], l[1]);
        EXPECT_EQ(dots(), forward) << l[0] << "," << l[1] << " - " << l[2] << "," << l[3];
        const int n = std::max(std::abs(l[2] - l[0]), std::abs(l[3] - l[1]));
        EXPECT_EQ(forward.size(), static_cast<size_t>(n + 1));
    }
    prnclear();
    prnline(10, 5, 0, 5);
    Dots row;
    for (int x = 0; x <= 10; ++x) row.insert({x, 5});
    EXPECT_EQ(dots(), row);
}

TEST_F(Canvas, ThickLinesSetTheNeighboursAcross) {
    prnthick(2, 2, 4, 2);  // flat: above and below
    EXPECT_EQ(dots(),
              (Dots{{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}}));
    prnclear();
    prnthick(5, 1, 5, 2);  // steep: left and right
    EXPECT_EQ(dots(), (Dots{{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}));
}

// A 4 by 3 rectangle has 10 dots on its edge; the two inside, (2, 2) and (3, 2), must stay empty.
TEST_F(Canvas, RectangleCornersAndSides) {
    prnrect(1, 1, 4, 3);
    EXPECT_EQ(
        dots(),
        (Dots{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}));
}

TEST_F(Canvas, EllipseDots) {
    prnellipse(20, 20, 5, 3);
    Dots want;
    // Mirrors one offset from the centre into the four quadrants; where i or n is 0 the set merges
    // the doubles.
    auto four = [&](int i, int n) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) want.insert({20 + sx * i, 20 + sy * n});
    };
    // At column offset 3 the height is 3 * sqrt(1 - 9/25) = 2.4, so 2. The dot (5, 1) closes the
    // step between (4, 2) and (5, 0).
    for (int i : {0, 1, 2}) four(i, 3);
    for (int i : {3, 4}) four(i, 2);
    four(5, 1);
    four(5, 0);
    EXPECT_EQ(dots(), want);
    // Radii below 1 draw the same four dots as radius 1.
    for (int a : {1, 0, -2}) {
        prnclear();
        prnellipse(20, 20, a, a);
        EXPECT_EQ(dots(), (Dots{{20, 19}, {20, 21}, {19, 20}, {21, 20}})) << a;
    }
}

TEST_F(Canvas, FilledEllipseJoinsTheOutlinePairs) {
    prnfillellipse(10, 10, 1, 1);
    EXPECT_EQ(dots(), (Dots{{10, 9}, {10, 11}, {9, 10}, {10, 10}, {11, 10}}));
    prnclear();
    prnellipse(30, 30, 5, 3);
    const Dots outline = dots();
    prnclear();
    prnfillellipse(30, 30, 5, 3);
    const Dots filled = dots();
    // The filled shape must contain its whole outline and, on the middle row, every dot from 30 -
    // 5 to 30 + 5 but none beyond.
    for (const auto& d : outline) EXPECT_TRUE(filled.count(d));
    for (int x = 25; x <= 35; ++x) EXPECT_TRUE(filled.count({x, 30})) << x;
    EXPECT_FALSE(filled.count({24, 30}));
}

TEST_F(Canvas, DigitGlyphsAndText) {
    prndigit(0, 0, '7');
    Dots seven;
    const uint8_t rows[8] = {0xFC, 0x8C, 0x0C, 0x18, 0x18, 0x30, 0x30, 0x30};
    // A glyph byte is one row with its left dot in bit 0x80, while a byte of the page is a column;
    // prndigit has to turn it.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c)) seven.insert({c, r});
    EXPECT_EQ(dots(), seven);

    prnclear();
    prntext(0, 0, "1x1");  // a character outside the font sets nothing but advances
    const Dots text = dots();
    prnclear();
    prndigit(0, 0, '1');
    // The second digit stands at column 16, as both characters before it advance 8 columns.
    prndigit(16, 0, '1');
    EXPECT_EQ(text, dots());
    EXPECT_EQ(prnglyph('x'), nullptr);
    EXPECT_EQ(prnglyph('0')[0], 0x78);
    EXPECT_EQ(prnglyph('9')[4], 0x7C);
}

// A window narrowed until its scale overflows: the line is cut in double, finishes at once
// and sets only the dots of the picture.
TEST_F(Canvas, LinesFarOffThePageAreClippedInDouble) {
    prnorigin();
    // The cut goes by the picture, not by the page limits: the row has prnwidth + 1 dots, starting
    // at prnleft.
    prnline(-1e12, 5, 1e12, 5);
    Dots row;
    for (int x = 0; x <= prnwidth; ++x) row.insert({prnleft + x, prntop + 5});
    EXPECT_EQ(dots(), row);

    prnclear();
    // The window is only 1e-6 wide, so x = 50 lies 5e7 window widths away; at 911 dots each that
    // is about 4.6e10, more than a 32-bit int holds.
    xmin = 0, xmax = 1e-6, ymin = 0;
    prnline(prnmapx(0), prnmapy(0), prnmapx(50), prnmapy(30));
    prnline(prnmapx(-3e5), prnmapy(1e5), prnmapx(4e5), prnmapy(-2e5));
    prnellipse(prnmapx(50), prnmapy(30), 5, 3);
    prntext(prnmapx(50), prnmapy(30), "12");
    prnpixel(prnmapx(50), prnmapy(30));
    // Off-page shapes may leave no dot at all; whatever is set has to lie within the inclusive
    // limits.
    for (const auto& [x, y] : dots()) {
        EXPECT_GE(x, prnleft);
        EXPECT_LE(x, prnxlim);
        EXPECT_GE(y, prntop);
        EXPECT_LE(y, prnylim);
    }

    prnclear();
    // A coordinate that is not a number or is infinite drops the whole shape.
    prnline(std::nan(""), 0, 10, 10);
    prnline(0, 0, HUGE_VAL, 10);
    prnellipse(std::nan(""), 3, 2, 2);
    prnpixel(0, std::nan(""));
    EXPECT_EQ(dots().size(), 0u);
}

TEST(CanvasBytes, TheTitleFieldOfTheViewersPage) {
    screenaspect = 5.0 / 6.0;
    prnpage(912, 0, 0, 0, 0);
    const std::string bytes = prnbytes("TITLE");
    // The title is right-aligned in a field that centres it over the picture: (5*12 + 2*1 +
    // 911)/24 = 40 characters, so 35 blanks and the five letters, then the newline.
    EXPECT_EQ(bytes.substr(7, 41), std::string(35, ' ') + "TITLE\n");
    // Seven bytes of set-up, the title line, 48 bands and two closing bytes. A band is two bytes
    // of command, two of column count, 914 columns and a newline.
    EXPECT_EQ(bytes.size(), 7u + 41 + 48 * (2 + 2 + 914 + 1) + 2);
    prnfree();
}

TEST(CanvasBytes, TheStreamOfASmallPage) {
    screenaspect = 5.0 / 6.0;
    ASSERT_NE(prnpage(20, 100, 0, 0, 0), nullptr);
    ASSERT_EQ(prnwidth, 19);
    ASSERT_EQ(prnheight, 8);
    ASSERT_EQ(prncols, 122);
    ASSERT_EQ(prnbands, 2);
    prnpixel(0, 0);    // band 0, column 0, top pin
    prnpixel(121, 9);  // band 1, last column, second pin
    // The title's control bytes reach the printer as blanks; field (4*12 + 202 + 19)/24 = 11.
    const std::string bytes = prnbytes("A\aB\r");

    // The digit 3 is written as \x33 because a hex escape takes in every hex digit that follows,
    // so "\x1b3" would be read as one character; the same holds for the \x32 at the end.
    std::string want = "\x1b@\x1bP\x1b\x33\x18";
    want += std::string(7, ' ') + "A B \n";
    std::string band0(122, '\0'), band1(122, '\0');
    band0[0] = '\x80';
    band1[121] = '\x40';
    for (const std::string& band : {band0, band1}) {
        want += "\x1bL";
        want += static_cast<char>(122);
        // Appended as a character, since a string literal would end at the zero byte and add
        // nothing. The count goes low byte first, so 122 is followed by 0.
        want += '\0';
        want += band;
        want += '\n';
    }
    want += "\x1b\x32";
    EXPECT_EQ(bytes, want);
    prnfree();
}

}  // namespace
}  // namespace frame
