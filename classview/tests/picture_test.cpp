// Whole runs of the picture on the small fixture: class colours, fill patterns, the legend,
// the lines, the keys, and the trivial marker.
#include <gtest/gtest.h>

#include <cctype>

#include "classview/classes.h"
#include "classview/tests/fixture.h"

namespace kadtest {
namespace {

// The snapshot has to come before the C, which ends the program.
const std::string picture = "snapshot pic\nkey C\n";

// A pixel of each class square away from its edges, with the class it is drawn in (class 12
// is the top class 3).
struct Square {
    double x, y;
    int cls;
};
// The centres of the three lower squares, two units wide each, and of the small class 12 square
// above the first.
const Square squares[] = {{1, 1, 1}, {3, 1, 2}, {5, 1, 3}, {0.5, 2.5, 3}};

TEST(Picture, ClassSquaresInTheirColoursWithLinesOverThemAndTheLegend) {
    const View v = run(fixture(), picture);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("pic");
    const Layout& L = vga;
    // The framebuffer holds palette entries, so a class square reads as its class number; the
    // colours themselves are checked through fb.palette.
    for (const Square& s : squares)
        EXPECT_EQ(fb.at(L.sx(s.x), L.sy(s.y)), s.cls) << s.x << "," << s.y;
    // Classes 1 to 3 are blue, yellow and red; background and drawing colour as they were.
    EXPECT_EQ(fb.palette[1], 1);
    EXPECT_EQ(fb.palette[2], 62);
    EXPECT_EQ(fb.palette[3], 4);
    EXPECT_EQ(fb.palette[0], 0);
    EXPECT_EQ(fb.palette[15], 63);
    // Each square outlined in the background: the side between classes 1 and 2.
    EXPECT_EQ(fb.at(L.sx(2), L.sy(1)), 0);
    // The outline is one pixel wide, so the fills begin right beside it.
    EXPECT_EQ(fb.at(L.sx(2) - 1, L.sy(1)), 1);
    EXPECT_EQ(fb.at(L.sx(2) + 1, L.sy(1)), 2);
    // The line of class 0, and the open outline: three sides, the closing side left out.
    EXPECT_EQ(fb.at(L.sx(2), L.sy(2.5)), 15);
    // The outline spans x 3 to 5 and y 2.2 to 2.8, with y growing upwards: bottom, right and top
    // sides are lit, and the point (3, 2.5) lies on the open left side.
    EXPECT_EQ(fb.at(L.sx(4), L.sy(2.2)), 15);
    EXPECT_EQ(fb.at(L.sx(5), L.sy(2.5)), 15);
    EXPECT_EQ(fb.at(L.sx(4), L.sy(2.8)), 15);
    EXPECT_EQ(fb.at(L.sx(3), L.sy(2.5)), 0);
    // The window is the extent's width: nothing right of x = 6 but the frame.
    EXPECT_EQ(fb.at(L.sx(6) - 1, L.sy(1)), 3);
    EXPECT_EQ(fb.at(L.xview - 1, L.sy(1)), 15);

    // Title, options box.
    EXPECT_TRUE(has_text(fb, L.xview + (L.xscreen - 13 * 8) / 2, L.yview - 12, "Three classes"));
    // On VGA xbox is 14 + 426 + 22 = 462 and ybox is 62 + 4 = 66. The two lit points further down
    // are opposite corners of the box's frame.
    const int xbox = L.xview + L.xscreen + 22, ybox = L.yview + 4;
    EXPECT_TRUE(has_text(fb, xbox, ybox + 8, "     C-continue"));
    EXPECT_TRUE(lit(fb, xbox - 1, ybox - 1));
    EXPECT_TRUE(lit(fb, xbox + 160, ybox + 24));

    // The legend: three boxes, class 3 at the top, an arrow and a value at each limit, the
    // title above.
    const int x = L.legendx(), top = L.legendy(2);
    // Limit n is the lower edge of the box of class n + 1. With two limits top is 406 - 32 = 374,
    // so the edges lie at 374, 390 and 406 for classes 3, 2 and 1. The last edge is the bottom of
    // the stack and no limit, so n = 0 has no arrow or value.
    for (int n = 2; n >= 0; --n) {
        const int lower = top + (2 - n) * L.yline;
        EXPECT_EQ(fb.at(x + 24, lower - L.yline / 2), n + 1) << "box " << n;
        EXPECT_EQ(fb.at(x, lower - L.yline / 2), 15) << "outlined";
        if (n == 0) continue;
        EXPECT_TRUE(lit(fb, x + 64, lower)) << "arrow tip " << n;
        EXPECT_TRUE(lit(fb, x + 66, lower - 2)) << "arrow head " << n;
        EXPECT_TRUE(has_text(fb, x + 64 + 20, lower + 1 - 4, n == 1 ? "1.000E+00" : "2.000E+00"));
    }
    // The top box ends at 374 - 16 = 358, and the title's row starts 21 pixels above that, at 337.
    EXPECT_TRUE(has_text(fb, x - 4, top - L.yline - 8 - 8 - 1 - 4, "    Salt (ppb):"));
}

// Three ways to the same pattern picture: the switch, the switch given twice in both cases (it
// only clears a flag, so repeating it is harmless), and MONO.GPH among the files. The colour run
// of the same fixture is the counter-check at the end.
TEST(Picture, TheSwitchAndTheMonochromeMarkerFillWithPatternsAnchoredToTheScreen) {
    const View colour = run(fixture(), picture);
    bktest::Files mono = fixture();
    mono["MONO.GPH"] = "";
    for (const View& v : {run(fixture(), picture, {"-c"}), run(fixture(), picture, {"-C", "-c"}),
                          run(mono, picture)}) {
        ASSERT_EQ(v.result.status, 0) << v.result.err;
        const pc::Framebuffer fb = v.snap("pic");
        const Layout& L = vga;
        // With two limits these are table entries 0, 4 and 9, with 0, 16 and 64 dots: class 1
        // stays background, class 3 is solid.
        const std::vector<pc::Pattern> p = classview::classpatterns(2);
        for (int c = 1; c <= 3; ++c) {
            // Square c covers x from 2(c - 1) to 2c and y from 0 to 2. At 71 pixels a unit the
            // inset of 0.2 is about 14 pixels, which keeps the background outline out of the
            // check. The larger y is passed as the top because y grows upwards.
            const double x0 = 2.0 * (c - 1);
            EXPECT_TRUE(
                patterned(fb, L.sx(x0 + 0.2), L.sy(1.8), L.sx(x0 + 1.8), L.sy(0.2), p[c - 1], 15))
                << "class " << c;
        }
        EXPECT_TRUE(patterned(fb, L.sx(0.1), L.sy(2.9), L.sx(0.9), L.sy(2.1), p[2], 15));
        const int x = L.legendx(), top = L.legendy(2);
        // The box interiors only, since the boxes have outlines in the drawing colour that would
        // not match the pattern.
        EXPECT_TRUE(patterned(fb, x + 1, top - 15, x + 47, top - 1, p[2], 15)) << "legend top";
        EXPECT_TRUE(patterned(fb, x + 1, top + 1, x + 47, top + 15, p[1], 15));
        // Patterns are drawn in the drawing colour alone, so the class colours must not have been
        // loaded into the palette.
        EXPECT_EQ(fb.palette, pc::default_palette(16));
        // Lines, text and legend values are as in colour.
        EXPECT_EQ(fb.at(L.sx(2), L.sy(2.5)), 15);
        EXPECT_TRUE(has_text(fb, x + 84, top + 1 - 4, "2.000E+00"));
    }
    ASSERT_EQ(colour.result.status, 0);
    EXPECT_EQ(colour.snap("pic").at(vga.sx(3), vga.sy(1)), 2) << "without the switch: colour";
}

// Here no switch is given: the card alone must bring the patterns, and colour 1 is the only one
// besides the background.
TEST(Picture, TwoColourCardsFillWithPatternsInTheirOneColour) {
    const struct {
        const char* card;
        Layout layout;
    } cases[] = {{"cga", cga}, {"hercules", hercules}};
    const std::vector<pc::Pattern> p = classview::classpatterns(2);
    for (const auto& c : cases) {
        const View v = run(fixture(), picture, {}, {{"BASINKIT_CARD", c.card}});
        ASSERT_EQ(v.result.status, 0) << c.card << v.result.err;
        const pc::Framebuffer fb = v.snap("pic");
        const Layout& L = c.layout;
        // The frame's corners confirm the layout's numbers before the checks below rely on them.
        EXPECT_TRUE(lit(fb, L.xview - 1, L.yview - 1)) << c.card;
        EXPECT_TRUE(lit(fb, L.xview + L.xscreen + 1, L.yview + L.yscreen + 1)) << c.card;
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(
                patterned(fb, L.sx(2 * k + 0.2), L.sy(1.8), L.sx(2 * k + 1.8), L.sy(0.2), p[k], 1))
                << c.card << " class " << k + 1;
        const int x = L.legendx(), top = L.legendy(2);
        // The box height comes from the layout because it differs between cards: on CGA it is 10,
        // which leaves 9 rows inside the outline.
        EXPECT_TRUE(patterned(fb, x + 1, top + 1, x + 47, top + L.yline - 1, p[1], 1)) << c.card;
        EXPECT_TRUE(has_text(fb, x + 84, top + 1 - 4, "2.000E+00")) << c.card;
        EXPECT_EQ(fb.at(L.sx(2), L.sy(2.5)), 1) << c.card << " the line";
    }
}

// Alt+C and Ctrl+C are among the ignored keys, so only a plain C may end the program; the
// lower-case c at the end shows that either case does.
TEST(Picture, KeysOtherThanCLeaveThePictureAndAltISwapsOnlyTheScreenColours) {
    const View v = run(fixture(),
                       "key Space a Enter Esc F9 Alt+C Ctrl+C Left\nsnapshot still\nkey Alt+I\n"
                       "snapshot swapped\nkey Alt+I\nsnapshot back\nkey c\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer still = v.snap("still"), swapped = v.snap("swapped");
    // Compared with a run that had none of the extra keys, so any trace they left would show.
    EXPECT_EQ(still.pixels, run(fixture(), picture).snap("pic").pixels);
    EXPECT_EQ(swapped.pixels, still.pixels);
    EXPECT_EQ(swapped.palette[0], 63);
    EXPECT_EQ(swapped.palette[15], 0);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(swapped.palette[c], still.palette[c]) << c;
    EXPECT_EQ(v.snap("back").palette, still.palette);
    // On a two-colour card Alt-I changes nothing.
    const View cgav = run(fixture(), "snapshot a\nkey Alt+I\nsnapshot b\nkey C\n", {},
                          {{"BASINKIT_CARD", "cga"}});
    ASSERT_EQ(cgav.result.status, 0);
    EXPECT_EQ(cgav.snap("a").palette, cgav.snap("b").palette);
}

// The marker has neither extent nor records. inputaux() refuses a window without width only when
// there are polygons to place in it, so this run must succeed.
TEST(Picture, TheTrivialMarkerIsAnEmptyPictureTitledTrivial) {
    bktest::Files files = fixture();
    files["CRTEZB.AUX"] = "TRIVIAL" + std::string(73, ' ') + "\r\n";
    const View v = run(files, picture);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("pic");
    const Layout& L = vga;
    EXPECT_TRUE(has_text(fb, L.xview + (L.xscreen - 7 * 8) / 2, L.yview - 12, "TRIVIAL"));
    for (int y = L.yview; y < L.yview + L.yscreen; ++y)
        for (int x = L.xview; x < L.xview + L.xscreen; ++x)
            ASSERT_EQ(fb.at(x, y), 0) << x << "," << y;
    EXPECT_TRUE(lit(fb, L.xview - 1, L.yview + 10)) << "the frame";
    // The limits come from POINT.AUX and do not depend on the drawing, so the legend still has its
    // three boxes.
    EXPECT_EQ(fb.at(L.legendx() + 24, L.legendy(2) - 8), 3) << "the legend";
    EXPECT_TRUE(has_text(fb, L.xview + L.xscreen + 22, L.yview + 12, "     C-continue"));
}

// LEGEND.AUX is the one input inputaux() can do without: when it does not open, leg keeps the
// title it started with, which both the run and this test show as "concentration (ppb):".
TEST(Picture, LegendOfNoLimitsAndOfNineWithoutALegendFile) {
    bktest::Files files = fixture();
    files.erase("LEGEND.AUX");
    files["POINT.AUX"] = "";
    const View none = run(files, picture);
    ASSERT_EQ(none.result.status, 0) << none.result.err;
    const Layout& L = vga;
    const int x = L.legendx();
    {
        const pc::Framebuffer fb = none.snap("pic");
        // One box of class 1, no arrow; every square drawn in the only class.
        EXPECT_EQ(fb.at(x + 24, L.legendy(0) - 8), 1);
        // Without limits the stack is one box, from 390 to 406, and legendy(0) is its bottom edge,
        // where no arrow belongs.
        EXPECT_FALSE(lit(fb, x + 64, L.legendy(0)));
        EXPECT_EQ(fb.at(x + 24, L.legendy(0) - L.yline - 8), 0) << "nothing above it";
        for (const Square& s : squares) EXPECT_EQ(fb.at(L.sx(s.x), L.sy(s.y)), 1);
        EXPECT_EQ(fb.palette[1], 1);
        EXPECT_TRUE(has_text(fb, x - 4, L.legendy(0) - L.yline - 17 - 4, "concentration (ppb):"));
    }
    // Twelve values from 12.5 down to 1.5. Only the first nine become limits, and they stay in
    // file order without sorting.
    std::string twelve;
    for (int k = 12; k >= 1; --k) twelve += ' ' + std::to_string(k) + ".5\n";
    files["POINT.AUX"] = twelve;
    const View nine = run(files, picture);
    ASSERT_EQ(nine.result.status, 0) << nine.result.err;
    const pc::Framebuffer fb = nine.snap("pic");
    const std::vector<uint8_t> colours = classview::classcolours(9);
    const int top = L.legendy(9);
    for (int n = 9; n >= 0; --n) {
        const int lower = top + (9 - n) * L.yline;
        EXPECT_EQ(fb.at(x + 24, lower - 8), n + 1) << n;
        // The list counts from 0 and the palette entries from class 1, so colours[n] belongs to
        // entry n + 1.
        EXPECT_EQ(fb.palette[n + 1], colours[n]) << n;
        if (n == 0) continue;
        char value[16];
        // Limit 1 is 12.5 and limit 9 is 4.5, hence 13 - n + 0.5; the first is shown as 1.250E+01.
        std::snprintf(value, sizeof value, "%.3E", 13 - n + 0.5);
        EXPECT_TRUE(has_text(fb, x + 84, lower + 1 - 4, value)) << n;
    }
    // With nine limits a record of class 12 is drawn in class 10.
    EXPECT_EQ(fb.at(L.sx(0.5), L.sy(2.5)), 10);
}

// If the blank lines counted as values there would be four limits and the stack would reach two
// boxes higher, so the place above the third box must be background.
TEST(Picture, OnlyTheLinesOfTheValueFileThatHoldANumberAreLimits) {
    bktest::Files files = fixture();
    files["POINT.AUX"] = "  0.1000E+01\r\n\r\n  0.2000E+01\r\n\r\n";
    const View v = run(files, picture);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("pic");
    const Layout& L = vga;
    const int x = L.legendx(), top = L.legendy(2);
    EXPECT_EQ(fb.at(x + 24, top - 8), 3) << "the top class";
    EXPECT_EQ(fb.at(x + 24, top - L.yline - 8), 0) << "no box above it";
    EXPECT_TRUE(has_text(fb, x + 84, top + 1 - 4, "2.000E+00"));
    EXPECT_TRUE(has_text(fb, x + 84, top + L.yline + 1 - 4, "1.000E+00"));
}

TEST(Picture, CrLfFilesAndNamesInAnyCaseGiveTheSamePicture) {
    const View lf = run(fixture(), picture);
    ASSERT_EQ(lf.result.status, 0) << lf.result.err;
    bktest::Files other;
    for (const auto& [name, text] : fixture()) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char can hold.
        std::string l = name;
        for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // One name gets mixed case, so that lower case is not the only other spelling tried.
        other[l == "point.aux" ? "Point.Aux" : l] = bktest::crlf(text);
    }
    const View v = run(other, picture);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_EQ(v.snap("pic").pixels, lf.snap("pic").pixels);
}

}  // namespace
}  // namespace kadtest
