// bcinput on the example basin: the three locations on the open boundary, one picture.
#include <gtest/gtest.h>

#include "bcinput/tests/fixture.h"

namespace bctest {
namespace {

int count(const pc::Framebuffer& fb, int colour) {
    int n = 0;
    for (uint8_t p : fb.pixels) n += p == colour;
    return n;
}

// Each location takes an Enter for the "Press ENTER" box, a typed value and an Enter to end it;
// the "\n" on standard input answers the pause after the notice. "first" is taken before any value
// is typed, and "last" before the third one is confirmed.
TEST(BcinputExample, ThreeValuesOnTheOpenBoundaryOfTheExampleBay) {
    const Bc r = run(bktest::source_files("examples/current"),
                     "snapshot first\nkey Enter\ntext 12.5\nkey Enter\nkey Enter\ntext 3\n"
                     "key Enter\nkey Enter\ntext 0.25\nsnapshot last\nkey Enter\n",
                     "\n");
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.result.files.at("CONFLX.AUX"),
              bktest::crlf("  39   8 0.1250E+02\n  39  14 0.3000E+01\n  39  20 0.2500E+00\n"));

    // Largest x and y of a 640 by 480 screen, its aspect and NX; they must match the screen the
    // program drew on, or the points looked up below would be off.
    const Mapping m{639, 479, 0.75f, 40};
    const pc::Framebuffer first = r.snap("first");
    EXPECT_EQ(at(first, m.marker(39, 8)), 12);
    EXPECT_EQ(at(first, m.marker(39, 14)), 0) << "not yet marked: the land east of the boundary";
    EXPECT_EQ(at(first, m.knot(21.5f, 15.5f)), 0) << "the island is land";
    EXPECT_EQ(at(first, m.knot(3, 3)), 0) << "land outside the bay";
    // The frames are drawn straight after the fill, with the water colour still set.
    EXPECT_EQ(at(first, m.knot(1, 15)), 3) << "the frame round the basin";
    EXPECT_GT(count(first, 3), 25000) << "the water filled";
    EXPECT_GT(count(first, 1), 2000) << "the current vectors";
    EXPECT_GT(count(first, 15), 200) << "the outline";
    // The locations stay below (NX + 3)/2 = 21 in J: one picture, every marker kept.
    const pc::Framebuffer last = r.snap("last");
    for (int j : {8, 14, 20}) EXPECT_EQ(at(last, m.marker(39, j)), 12) << j;
}

}  // namespace
}  // namespace bctest
