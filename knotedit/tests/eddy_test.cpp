// Whole runs of the eddy-body marking: the pen of M and C over cursor moves, the move rule,
// extended keys that are no letters, the mouse, and the picture of the marks.
#include <gtest/gtest.h>

#include "knotedit/tests/fixture.h"

namespace knottest {
namespace {

// The cursor starts at the centre knot (I 7, J 4); Right is I + 1, Up is J + 1.
TEST(Eddy, ThePenPaintsEveryKnotTheCursorLandsOn) {
    const struct {
        const char* keys;
        std::vector<Knot> marked;
    } cases[] = {
        {"Right Right Right Q", {}},
        {"M Right Right Right Q", {{7, 4, '4'}, {8, 4, '4'}, {9, 4, '4'}, {10, 4, '4'}}},
        {"M Right Right C Left Q", {{7, 4, '4'}}},
        {"m Right c q", {{7, 4, '4'}}},
        // Up meets a boundary knot: the cursor stays and the pen marks where it stands.
        {"Down M Up Q", {{7, 3, '4'}, {7, 4, '4'}}},
        {"M Up Up Q", {{7, 4, '4'}}},
        // A diagonal onto the boundary moves along the row only.
        {"M PgUp Q", {{7, 4, '4'}, {8, 4, '4'}}},
        {"Space M Space Right Q", {{7, 4, '4'}, {8, 4, '4'}}},
    };
    for (const auto& c : cases) {
        const Edit e = run({"1"}, std::string("key ") + c.keys + "\n");
        ASSERT_EQ(e.result.status, 0) << c.keys << e.result.err;
        EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(rows(), c.marked))) << c.keys;
    }
}

TEST(Eddy, AMarkReadFromTheFileIsEnteredAndClearedLikeAnyOther) {
    const auto grid = with(rows(), {{8, 4, '4'}});
    const Edit e = run({"1"}, "key Right Right C Left Q\n", {{"ADJUST.AUX", adjust(grid)}});
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CENTRE.AUX"), centre(rows()));
}

TEST(Eddy, ExtendedKeysAreNeverLetters) {
    // The scan codes of Right (77), PgDn (81) and F9 (67) are the codes of M, Q and C.
    const Edit e = run({"1"}, "key M F9 PgDn Right Q\n");
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(rows(), {{7, 4, '4'}, {8, 3, '4'}, {9, 3, '4'}})));
}

TEST(Eddy, TheMouseMovesOneKnotPerPixel) {
    // The first mouse entry is read where the mouse is put on the cursor.
    const Edit e = run({"1"}, "move 0 0\nkey M\nmove 1 0\nmove 0 -1\nmove 2 1\nkey Q\n",
                       {{"ADJUST.AUX", adjust()}}, true);
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(rows(), {{7, 4, '4'}, {8, 4, '4'}, {10, 3, '4'}})));
}

TEST(Eddy, OnRowsAboveTheDrawingAreaTheMouseStillMovesTheCursor) {
    // On a 12 x 12 grid the row J = 11 lies 32 pixels above the drawing area, where the mouse
    // driver cannot follow the cursor: a move of the mouse by one pixel still moves it one
    // knot.
    std::vector<std::string> grid = {"000000000000", "022222222222"};
    for (int i = 3; i <= 10; ++i) grid.push_back("021111111112");
    grid.push_back("022222222222");
    grid.push_back("000000000000");
    std::string text = adjust(grid);
    text.replace(0, 8, "  12  12");
    const Edit e =
        run({"1"}, "move 0 0\nkey Up Up Up Up M\nmove 1 0\nkey Q\n", {{"ADJUST.AUX", text}}, true);
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    const std::vector<std::string> lines = bktest::lines_of(e.file("CENTRE.AUX"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[2 + 6], "021111111142");
    EXPECT_EQ(lines[2 + 7], "021111111142");
}

TEST(Eddy, ThePictureShowsBoundaryWaterMarksCursorAndPosition) {
    const Edit e = run({"1"}, "key M Right\nsnapshot s\nkey Q\n");
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    const pc::Framebuffer fb = e.snap("s");
    ASSERT_GT(fb.width, 0);
    EXPECT_EQ(fb.at(kx(2, 12), ky(3, 12)), 11) << "boundary line";
    EXPECT_EQ(fb.at(kx(5, 12), ky(3, 12) - 5), 1) << "water";
    EXPECT_EQ(fb.at(kx(7, 12) + 6, ky(4, 12) + 6), 11) << "the marked cell";
    EXPECT_EQ(fb.at(kx(7, 12), ky(4, 12)), 11) << "the marked knot";
    // The cross over the marked cell at the cursor shows in water colour.
    EXPECT_EQ(fb.at(kx(8, 12) - 3, ky(4, 12)), 1);
    EXPECT_EQ(fb.at(kx(8, 12), ky(4, 12) + 2), 1);
    EXPECT_EQ(fb.at(kx(8, 12) + 6, ky(4, 12) + 6), 11);
    EXPECT_TRUE(has_text(fb, posx, posy, "x=  8  y=  4"));
    EXPECT_TRUE(has_text(fb, 458, 86, "   The grid-knots"));
    EXPECT_TRUE(has_text(fb, 458, 166, " quit & save   [ Q ]"));
}

TEST(Eddy, WithoutColourLinesAndTextsAreTheHighestColourAndWaterIsZero) {
    const Edit e =
        run({"1"}, "key M\nsnapshot s\nkey Q\n", {{"ADJUST.AUX", adjust()}, {"MONO.GPH", ""}});
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    const pc::Framebuffer fb = e.snap("s");
    ASSERT_GT(fb.width, 0);
    EXPECT_EQ(fb.at(kx(2, 12), ky(3, 12)), 15);
    EXPECT_EQ(fb.at(kx(5, 12), ky(3, 12) - 5), 0);
    EXPECT_EQ(fb.at(kx(7, 12) + 6, ky(4, 12) + 6), 15);
    EXPECT_TRUE(has_text(fb, posx, posy, "x=  7  y=  4"));
}

}  // namespace
}  // namespace knottest
