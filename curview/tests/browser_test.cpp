// The velocity browser: its picture, the start knot, the panel of grid and user coordinates
// and velocity at the cursor knot, cursor keys and mouse, and its data errors.
#include <gtest/gtest.h>

#include "curview/tests/fixture.h"

namespace curtest {
namespace {

// The panel's value column and the rows of its three blocks.
constexpr int xvalue = xbox + 12 + 6 * 8;
constexpr int ygrid = 330, yuser = 364, yvelocity = 398;

struct Panel {
    const char *gi, *gj, *ux, *uy, *vx, *vy;
};

void expect_panel(const pc::Framebuffer& fb, const Panel& p) {
    EXPECT_TRUE(has_text(fb, xvalue, ygrid, p.gi));
    EXPECT_TRUE(has_text(fb, xvalue, ygrid + 8, p.gj));
    EXPECT_TRUE(has_text(fb, xvalue, yuser, p.ux));
    EXPECT_TRUE(has_text(fb, xvalue, yuser + 8, p.uy));
    EXPECT_TRUE(has_text(fb, xvalue, yvelocity, p.vx));
    EXPECT_TRUE(has_text(fb, xvalue, yvelocity + 8, p.vy));
}

// Straight to the browser: no picture, no station editor.
View browse(const bktest::Files& files, const std::string& keys, bool mouse = false) {
    return run(files, "key Y\n" + keys + "key C\n", {"-1", "-3"}, mouse);
}

TEST(Browser, PanelAtTheStartAndAfterCursorKeys) {
    const View v = browse(fixture(),
                          "key Enter\nsnapshot start\nkey Right\nkey Up Up Up\nsnapshot moved\n"
                          "key Down Down Down Down Down\nsnapshot edge\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    pc::Framebuffer fb = v.snap("start");
    // The labels, then the centre knot (5, 2): grid coordinates from 1, the user coordinates of
    // the quarter-turned domain (X = 100 - j * 0.5, Y = 200 + i * 0.5), the velocity there.
    EXPECT_TRUE(has_text(fb, xbox + 12, 320, "grid coordinates:"));
    EXPECT_TRUE(has_text(fb, xbox + 12, 354, "user coord. (km):"));
    EXPECT_TRUE(has_text(fb, xbox + 12, 388, "velocity (cm/s):"));
    EXPECT_TRUE(has_text(fb, xbox + 12, yvelocity + 8, "   vy:"));
    expect_panel(fb, {" 6.00", " 3.00", " 99.00", " 202.50", " 6.30", "-3.00"});
    EXPECT_TRUE(lit(fb, sx(5), sy(2) - 5));
    // The stage's picture: the numeric border and the station, no natural border and no
    // labels, at scaling 1.
    EXPECT_TRUE(lit(fb, sx(8), sy(0)));
    EXPECT_TRUE(lit(fb, sx(7) + 5, sy(1)));
    EXPECT_FALSE(lit(fb, sx(1), sy(3)));
    EXPECT_FALSE(lit(fb, sx(6.5) + 1, sy(3.5) + 1));
    EXPECT_TRUE(lit(fb, sx(2), sy(2)));
    EXPECT_FALSE(lit(fb, sx(2), sy(2) - 1));

    // Right, then Up to the last row; the third Up leaves the grid and moves nothing.
    fb = v.snap("moved");
    expect_panel(fb, {" 7.00", " 5.00", " 98.00", " 203.00", " 7.50", "-5.00"});
    EXPECT_FALSE(lit(fb, sx(5), sy(2) - 5)) << "the cursor left its first knot";
    fb = v.snap("edge");
    expect_panel(fb, {" 7.00", " 1.00", " 100.00", " 203.00", " 7.10", "-1.00"});
}

TEST(Browser, ExtendedKeysNeverEndTheStage) {
    // F9 (scan code 67, "C") and Alt+Z (44, ","): the cursor still moves afterwards, and the
    // run needs the C after them to end.
    const View v = browse(fixture(), "key F9 Alt+Z F9\nkey Right\nkey Enter\nsnapshot s\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_panel(v.snap("s"), {" 7.00", " 3.00", " 99.00", " 203.00", " 7.30", "-3.00"});
}

TEST(Browser, WithoutDomainTheUserCoordinatesAreTheGridTimesItsStep) {
    bktest::Files files = fixture();
    files.erase("DOMAIN.AUX");
    const View v = browse(files, "key Enter\nsnapshot s\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_panel(v.snap("s"), {" 6.00", " 3.00", " 2.50", " 1.00", " 6.30", "-3.00"});
}

TEST(Browser, TheMouseMovesByKnotsAsItMovesByPixels) {
    // Motions of nothing move nothing; the motion after them counts from the cursor.
    const View v =
        browse(fixture(), "move 0 0\nmove 0 0\nmove 3 -2\nkey Enter\nsnapshot s\n", true);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_panel(v.snap("s"), {" 9.00", " 5.00", " 98.00", " 204.00", " 9.50", "-5.00"});
}

TEST(Browser, ASnapshotWithTheMouseOnShowsTheCursorAndTheValuesAfterAMotion) {
    const View v = browse(fixture(), "move 3 -2\nsnapshot s\n", true);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    expect_panel(fb, {" 9.00", " 5.00", " 98.00", " 204.00", " 9.50", "-5.00"});
    EXPECT_TRUE(lit(fb, sx(8), sy(4) - 5)) << "the cursor at its new knot";
    EXPECT_FALSE(lit(fb, sx(5), sy(2) - 5));
}

TEST(Browser, StartKnotSearch) {
    const auto grid = [](const std::vector<std::pair<int, int>>& water) {
        bktest::Files files = fixture();
        std::string& a = files["ADJUST.AUX"];
        const size_t rows = a.find('\n', a.find('\n') + 1) + 1;
        std::string codes;
        for (int i = 0; i < 11; ++i) {
            std::string row(5, '0');
            for (auto [wi, wj] : water)
                if (wi == i) row[wj] = '1';
            codes += row + "\n";
        }
        a.replace(rows, 66, codes);
        return files;
    };
    // The centre on land, the only water two knots right of it: the first ring passes it by,
    // the second finds it on its right side.
    View v = browse(grid({{7, 2}}), "key Enter\nsnapshot s\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_panel(v.snap("s"), {" 8.00", " 3.00", " 99.00", " 203.50", " 8.30", "-3.00"});
    // A grid without water: the panel without values and no cursor; keys move nothing and C
    // still ends the stage.
    v = browse(grid({}), "key Enter\nsnapshot s\nkey Left Up\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    EXPECT_TRUE(has_text(fb, xbox + 12, 320, "grid coordinates:"));
    EXPECT_TRUE(has_text(fb, xvalue, ygrid, "     "));
}

TEST(Browser, AVelocityOrCurrentDataFileThatCannotBeOpenedIsTheFatalMessage) {
    for (const std::string name : {"DRAGA.AUX", "ADJUST.AUX"}) {
        for (const auto& u : viewtest::unopenable(name)) {
            SCOPED_TRACE(name + " " + u.what);
            const View v =
                viewtest::run_program("curview", fixture(), "key Y\nsnapshot box\nkey Enter\n",
                                      {"-1", "-3"}, false, {}, u.plant);
            EXPECT_TRUE(viewtest::fatal_box(v, "Unable to open file '" + name + "'."));
        }
    }
}

TEST(Browser, ACurrentDataFileBeyondItsLimitsIsInvalidData) {
    for (const char* head : {"  11  81  0.0 5.0 1.0\n", "   1   5  0.0 5.0 1.0\n",
                             "  80  80  0.0 5.0 1.0\n", "  11   5  0.0 x 1.0\n"}) {
        bktest::Files files = fixture();
        std::string& a = files["ADJUST.AUX"];
        a.replace(0, a.find('\n') + 1, head);
        const View v = run(files, "key Y\nsnapshot box\nkey Enter\n", {"-1", "-3"});
        EXPECT_EQ(v.result.status, 255) << head;
        EXPECT_NE(v.text("box").find("Invalid data in file 'ADJUST.AUX'."), std::string::npos)
            << head << v.text("box");
    }
}

}  // namespace
}  // namespace curtest
