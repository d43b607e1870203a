// Whole runs of the boundary-flow walk: begin, walk, samples and end in CONFLX.AUX and the
// walked knots in CENTRE.AUX; R; the flow field; the mouse buttons.
#include "knotedit/boundary.h"

#include <gtest/gtest.h>

#include "knotedit/tests/fixture.h"

namespace knottest {
namespace {

std::string rec(int i, int j, const char* value) {
    char text[32];
    std::snprintf(text, sizeof text, "%4d%4d%11s\r\n", i, j, value);
    return text;
}

// The cursor starts at the water knot (7, 4); Up takes it to the boundary knot (7, 5), whose
// row J = 5 is boundary from I = 2 to 11.
TEST(Boundary, TheWalkWritesBeginSamplesAndEndAndMarksItsKnots) {
    const struct {
        const char* script;
        std::string conflx;
        std::vector<Knot> walked;
    } cases[] = {
        {"key E\n", "", {}},
        {"key B E\n", "", {}},  // B on water is nothing; E then ends without a file
        {"key Up B E\n", rec(7, 5, "0.0000E+00") + rec(7, 5, "0.0000E+00"), {{7, 5, '4'}}},
        {"key Up b Right Right S\ntext 12.5\nkey Enter e\n",
         rec(7, 5, "0.0000E+00") + rec(9, 5, "1.2500E+01") + rec(9, 5, "0.0000E+00"),
         {{7, 5, '4'}, {8, 5, '4'}, {9, 5, '4'}}},
        // During the walk a move onto water is refused; back over the walk is allowed.
        {"key Up B Right Down Left S Enter E\n",
         rec(7, 5, "0.0000E+00") + rec(7, 5, "0.0000E+00") + rec(7, 5, "0.0000E+00"),
         {{7, 5, '4'}, {8, 5, '4'}}},
        // Before the walk the cross goes over boundary knots too; B on a walked knot is nothing.
        {"key Up Up Right B S Enter B E\n",
         rec(8, 5, "0.0000E+00") + rec(8, 5, "0.0000E+00") + rec(8, 5, "0.0000E+00"),
         {{8, 5, '4'}}},
    };
    for (const auto& c : cases) {
        const Edit e = run({"2"}, c.script);
        ASSERT_EQ(e.result.status, 0) << c.script << e.result.err;
        EXPECT_EQ(e.file("CONFLX.AUX"), c.conflx) << c.script;
        EXPECT_EQ(e.has("CONFLX.AUX"), !c.conflx.empty()) << c.script;
        EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(rows(), c.walked))) << c.script;
    }
}

TEST(Boundary, EndingBeforeAnyBeginLeavesAnOlderFileAlone) {
    const Edit e = run({"2"}, "key E\n", {{"ADJUST.AUX", adjust()}, {"CONFLX.AUX", "old\r\n"}});
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CONFLX.AUX"), "old\r\n");
}

TEST(Boundary, BeginReplacesAnOlderFile) {
    const Edit e =
        run({"2"}, "key Up B E\n", {{"ADJUST.AUX", adjust()}, {"conflx.aux", "old\r\n"}});
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("conflx.aux"), rec(7, 5, "0.0000E+00") + rec(7, 5, "0.0000E+00"));
}

TEST(Boundary, RestoreGivesBackOnlyTheKnotsThisWalkChanged) {
    // (8, 5) was walked in an earlier run and (4, 4) marked as an eddy's body: both stay 4.
    const auto grid = with(rows(), {{8, 5, '4'}, {4, 4, '4'}});
    const Edit e = run({"2"}, "key Up B Right Right S\ntext 3\nkey Enter R\nsnapshot r\nkey E\n",
                       {{"ADJUST.AUX", adjust(grid)}});
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_FALSE(e.has("CONFLX.AUX"));
    EXPECT_EQ(e.file("CENTRE.AUX"), centre(grid));
    // The picture is drawn again, with the cross back at the start knot.
    const pc::Framebuffer fb = e.snap("r");
    ASSERT_GT(fb.width, 0);
    EXPECT_TRUE(has_text(fb, posx, posy, "x=  7  y=  4"));
    EXPECT_EQ(fb.at(kx(9, 12), ky(5, 12)), 11) << "no walk mark";
}

TEST(Boundary, ANewBeginAfterRestoreStartsANewFile) {
    const Edit e = run({"2"}, "key Up B Right S\ntext 7\nkey Enter R Up Left B E\n");
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CONFLX.AUX"), rec(6, 5, "0.0000E+00") + rec(6, 5, "0.0000E+00"));
    EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(rows(), {{6, 5, '4'}})));
}

TEST(Boundary, ExtendedKeysAreNeverCommands) {
    // F8, Del, Ins are the scan codes of B, S and R; Alt+B's scan code is the code of "0".
    const Edit e = run({"2"}, "key Up F8 B Del Ins S\ntext 1\nkey Alt+B Enter E\n");
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CONFLX.AUX"),
              rec(7, 5, "0.0000E+00") + rec(7, 5, "1.0000E+00") + rec(7, 5, "0.0000E+00"));
}

TEST(Boundary, TheFlowFieldTakesDigitsAndOnePointUpToItsWidth) {
    const auto typed = [](const std::string& chars) {
        std::string text;
        for (const char c : chars) knotedit::flowkey(text, pc::Key{static_cast<uint8_t>(c)});
        return text;
    };
    EXPECT_EQ(typed("12345678.9"), "12345678");
    EXPECT_EQ(typed("1234567.89"), "1234567.");
    EXPECT_EQ(typed("1.2.5-a+e"), "1.25");
    EXPECT_EQ(typed("1.\b5.5"), "15.5");
    EXPECT_EQ(typed("\b\b7"), "7");
    std::string text = "1";
    knotedit::flowkey(text, pc::Key{0, '2'});
    EXPECT_EQ(text, "1");
    for (const auto& [t, v] :
         {std::pair{"", 0.0}, {".", 0.0}, {"5.", 5.0}, {".25", 0.25}, {"12345678", 12345678.0}})
        EXPECT_EQ(knotedit::flowvalue(t), v) << t;
}

TEST(Boundary, TheFlowDialogShowsItsFieldAndTheValue) {
    const Edit e =
        run({"2"}, "key Up B S\ntext 12.5\nsnapshot typed\nkey Enter\nsnapshot after\nkey E\n");
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    const pc::Framebuffer typed = e.snap("typed");
    ASSERT_GT(typed.width, 0);
    EXPECT_TRUE(has_text(typed, 470, 320, "Enter the value of"));
    EXPECT_TRUE(has_text(typed, 470, 334, "the flow:"));
    EXPECT_TRUE(has_text(typed, 550, 334, "12.5"));
    EXPECT_EQ(typed.at(453, 330), 15) << "the dialog's outline";
    const pc::Framebuffer after = e.snap("after");
    EXPECT_TRUE(has_text(after, 470, 320, "                  ")) << "the dialog cleared";
}

TEST(Boundary, MouseClicksBeginAndEndAndAHeldRightButtonSamplesOnce) {
    const Edit e = run({"2"},
                       "key Up\nclick left\nmove 1 0\npress right\ntext 4\nkey Enter\n"
                       "move 0 0\nmove 0 0\nrelease right\nclick left\n",
                       {{"ADJUST.AUX", adjust()}}, true);
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CONFLX.AUX"),
              rec(7, 5, "0.0000E+00") + rec(8, 5, "4.0000E+00") + rec(8, 5, "0.0000E+00"));
    EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(rows(), {{7, 5, '4'}, {8, 5, '4'}})));
}

}  // namespace
}  // namespace knottest
