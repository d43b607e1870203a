// Whole runs of the concentration browser on the small fixture.
#include <gtest/gtest.h>

#include "isoview/tests/fixture.h"

namespace isotest {
namespace {

// The panel: at the options box's left plus five letters, from five lines and three short
// lines above the status strip.
constexpr int px = xbox + 40, py = ydown - 5 * 12 - 3 * 10;

struct Panel {
    std::string i, j, x, y, value;
};

::testing::AssertionResult shows(const pc::Framebuffer& fb, const Panel& p) {
    for (auto r : {has_text(fb, px + 16, py + 10, p.i), has_text(fb, px + 16, py + 18, p.j),
                   has_text(fb, px + 16, py + 44, p.x), has_text(fb, px + 16, py + 52, p.y),
                   has_text(fb, px, py + 78, p.value)})
        if (!r) return r;
    return ::testing::AssertionSuccess();
}

// The cursor at knot (i, j) from 0: the dark picture beside the knot inverted.
bool cursor_at(const pc::Framebuffer& fb, int i, int j) {
    return lit(fb, sx(i) - 2, sy(j)) && lit(fb, sx(i) + 2, sy(j));
}

TEST(Browser, PanelOfTheStartKnotAndAfterCursorKeys) {
    bktest::Files files = fixture();
    files["IZVOR.AUX"].replace(files["IZVOR.AUX"].size() - 12, 5, "20002");  // row I = 10
    const View v = run(files,
                       "key C\nkey y\nsnapshot start\nkey Left\nsnapshot left\n"
                       "key Up Up Up\nsnapshot top\nkey F9 Enter Esc\nsnapshot keys\n"
                       "key PgDn\nsnapshot diag\n"
                       "key Right Right Right Right Right Right\nsnapshot edge\nkey c\n",
                       {"-p"});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    // Without a domain file: X = i h, Y = j h with h = 0.5 km; the value I + J/10.
    const pc::Framebuffer start = v.snap("start");
    EXPECT_TRUE(shows(start, {" 6.00", " 3.00", " 2.50", " 1.00", "6.300E+00"}));
    EXPECT_TRUE(cursor_at(start, 5, 2));
    EXPECT_TRUE(has_text(start, px - 40, py, " grid coordinates:"));
    EXPECT_TRUE(has_text(start, px - 40, py + 10 + 8 + 16, " user coord. (km):"));
    EXPECT_TRUE(has_text(start, px - 40, py + 10 + 8 + 16 + 10 + 8 + 16, "       Salt."));
    EXPECT_TRUE(shows(v.snap("left"), {" 5.00", " 3.00", " 2.00", " 1.00", "5.300E+00"}));
    // Up past the last knot leaves the cursor on row J = 5.
    EXPECT_TRUE(shows(v.snap("top"), {" 5.00", " 5.00", " 2.00", " 2.00", "5.500E+00"}));
    // Extended keys that are no cursor key, Enter and Esc do nothing, and never end the stage.
    EXPECT_TRUE(shows(v.snap("keys"), {" 5.00", " 5.00", " 2.00", " 2.00", "5.500E+00"}));
    EXPECT_TRUE(shows(v.snap("diag"), {" 6.00", " 4.00", " 2.50", " 1.50", "6.400E+00"}));
    // To the right the knots (10, 2..4) are land: the cursor stops at I = 9.
    const pc::Framebuffer edge = v.snap("edge");
    EXPECT_TRUE(shows(edge, {" 9.00", " 4.00", " 4.00", " 1.50", "9.400E+00"}));
    EXPECT_TRUE(cursor_at(edge, 8, 3));
    EXPECT_FALSE(cursor_at(edge, 5, 3)) << "only one cursor";
}

TEST(Browser, AGridOrFieldFileThatCannotBeOpenedIsTheFatalMessage) {
    // The field file is read on the stage's screen, the grid file before it.
    for (const std::string name : {"REZUL0.AUX", "IZVOR.AUX"}) {
        for (const auto& u : viewtest::unopenable(name)) {
            SCOPED_TRACE(name + " " + u.what);
            const View v = viewtest::run_program("isoview", fixture(),
                                                 "key C\nkey y\nsnapshot box\nkey Enter\n", {"-p"},
                                                 false, {}, u.plant);
            EXPECT_TRUE(viewtest::fatal_box(v, "Unable to open file '" + name + "'."));
        }
    }
}

TEST(Browser, ScaledComponentAndRotatedUserCoordinates) {
    bktest::Files files = fixture();
    std::string field = files["REZUL.AUX"];
    field.replace(0, field.find('\n'), " 0.110000E+01 0.105000E+02 0.000000E+00 3");
    files["REZUL0.AUX"] = field;
    files["TEZINE.AUX"] = "   3    0   1.0\n 0.5000E+00 0.2000E+01 0.2500E+00\n";
    files["DOMAIN.AUX"] = "Fixture bay\n 11 5 0.0 1.0 1.0\n 1. 2. 3. 4. 5.\n 10.0 20.0\n";
    const View v =
        run(files, "key C\nkey y\nsnapshot start\nkey End\nsnapshot end\nkey C\n", {"-p"});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    // Knot (6, 3): X = 10 - 2 * 0.5, Y = 20 + 5 * 0.5; 1.0 + (6.3 - 1.0) * 0.25.
    EXPECT_TRUE(shows(v.snap("start"), {" 6.00", " 3.00", " 9.00", " 22.50", "2.325E+00"}));
    EXPECT_TRUE(shows(v.snap("end"), {" 5.00", " 2.00", " 9.50", " 22.00", "2.050E+00"}));

    // Component 0 of the component file: shown as stored.
    files["REZUL0.AUX"].replace(files["REZUL0.AUX"].find(" 3\n"), 2, " 0");
    const View zero = run(files, "key C\nkey y\nsnapshot start\nkey C\n", {"-p"});
    ASSERT_EQ(zero.result.status, 0) << zero.result.err;
    EXPECT_TRUE(shows(zero.snap("start"), {" 6.00", " 3.00", " 9.00", " 22.50", "6.300E+00"}));
}

TEST(Browser, MouseMotionMovesTheCursorByPixelsAsKnots) {
    // A key first: the stage puts the mouse on the cursor as it starts, and a motion taken
    // then would be measured from there.
    const View v = run(fixture(),
                       "key C\nkey y\nkey Enter\nmove 3 0\nkey Enter\nsnapshot right\nmove 0 2\n"
                       "key Enter\nsnapshot down\nmove 0 -9\nkey Enter\nsnapshot land\nkey C\n",
                       {"-p"}, true);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_TRUE(shows(v.snap("right"), {" 9.00", " 3.00", " 4.00", " 1.00", "9.300E+00"}));
    EXPECT_TRUE(shows(v.snap("down"), {" 9.00", " 1.00", " 4.00", " 0.00", "9.100E+00"}));
    // Nine knots up is off the grid: the cursor stays.
    EXPECT_TRUE(shows(v.snap("land"), {" 9.00", " 1.00", " 4.00", " 0.00", "9.100E+00"}));
}

TEST(Browser, MotionsInARowAreEachMeasuredFromTheCursor) {
    // After the first motion moves the cursor, the mouse is put on it and the last position
    // is the cursor's own: the second motion is not taken as where the mouse was put.
    const View v =
        run(fixture(), "key C\nkey y\nmove 3 0\nmove 0 -2\nkey Enter\nsnapshot s\nkey C\n", {"-p"},
            true);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_TRUE(shows(v.snap("s"), {" 9.00", " 5.00", " 4.00", " 2.00", "9.500E+00"}));
}

TEST(Browser, AGridWithoutWaterShowsThePictureWithoutCursor) {
    bktest::Files files = fixture();
    std::string grid = "   11    5    0   0.0   5.0   0.0\n 0\n";
    for (int i = 0; i < 11; ++i) grid += "00000\n";
    files["IZVOR.AUX"] = grid;
    const View v = run(files, "key C\nkey y\nsnapshot none\nkey Left\nkey C\n", {"-p"}, true);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("none");
    EXPECT_TRUE(lit(fb, sx(5), sy(2))) << "the picture, no cursor over it";
    EXPECT_FALSE(lit(fb, sx(5) + 2, sy(2)));
}

TEST(Browser, TheGridCopyIsPreferredAndAShortGridIsLand) {
    bktest::Files files = fixture();
    // IZVOZ.AUX ends after row 6: the knots beyond it are land, so the walk from the centre
    // finds (6, 3) itself, and Right stays.
    files["IZVOZ.AUX"] =
        "   11    5    0   0.0   5.0   0.0\n 0\n02220\n21112\n21112\n21112\n"
        "21112\n21112\n";
    const View v = run(files, "key C\nkey y\nkey Right\nsnapshot s\nkey C\n", {"-p"});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_TRUE(shows(v.snap("s"), {" 6.00", " 3.00", " 2.50", " 1.00", "6.300E+00"}));
}

}  // namespace
}  // namespace isotest
