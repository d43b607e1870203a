// Whole runs on the example basin: a walk along its open boundary (I = 39, J = 7..24) with two
// samples, and an eddy body marked west of the island.
#include <gtest/gtest.h>

#include <string>

#include "knotedit/tests/fixture.h"

namespace knottest {
namespace {

// The current data file's lines 1 and 2 and its grid, as CENTRE.AUX holds them, with the
// knots changed.
std::string example_centre(const std::string& adjust, const std::vector<Knot>& knots) {
    const std::vector<std::string> lines = bktest::lines_of(adjust);
    std::vector<std::string> grid(lines.begin() + 2, lines.begin() + 42);
    grid = with(grid, knots);
    std::string text = lines[0] + "\r\n" + lines[1] + "\r\n";
    for (const std::string& r : grid) text += r + "\r\n";
    return text;
}

std::string repeat(const std::string& key, int n) {
    std::string keys;
    for (int k = 0; k < n; ++k) keys += " " + key;
    return keys;
}

TEST(Example, AWalkAlongTheOpenBoundaryWithTwoSamples) {
    // From the start knot (18, 18) west of the island 21 knots right, along the island's ring,
    // to the open boundary; then up it from J = 18 to J = 24.
    const bktest::Files files = bktest::source_files("examples/current");
    const Edit e =
        run({"2"},
            "key" + repeat("Right", 21) + " B Up Up S\ntext 2.5\nkey Enter Up Up Up S\n" +
                "text 10\nkey Enter Up\nsnapshot walk\nkey E\n",
            files);
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CONFLX.AUX"),
              "  39  18 0.0000E+00\r\n  39  20 2.5000E+00\r\n  39  23 1.0000E+01\r\n"
              "  39  24 0.0000E+00\r\n");
    std::vector<Knot> walked;
    for (int j = 18; j <= 24; ++j) walked.push_back({39, j, '4'});
    EXPECT_EQ(e.file("CENTRE.AUX"), example_centre(files.at("ADJUST.AUX"), walked));

    const pc::Framebuffer fb = e.snap("walk");
    ASSERT_GT(fb.width, 0);
    EXPECT_TRUE(has_text(fb, posx, posy, "x= 39  y= 24"));
    EXPECT_TRUE(has_text(fb, 458, 86, " Defining boundary"));
    // The knot reached carries the walk's square, the knots left behind its crosses.
    const int x = kx(39, 40), y24 = ky(24, 40), y18 = ky(18, 40);
    EXPECT_EQ(fb.at(x, y24), 11);
    EXPECT_EQ(fb.at(x - 1, y24 - 1), 12);
    EXPECT_EQ(fb.at(x, y24 - 1), 12);
    EXPECT_EQ(fb.at(x, y18), 12);
    EXPECT_EQ(fb.at(x, y18 - 1), 11);
}

TEST(Example, AnEddyBodyMarkedWestOfTheIsland) {
    const bktest::Files files = bktest::source_files("examples/current");
    // From the start knot (18, 18) two knots west and two south, the last cleared again, and
    // the move north clears the one before.
    const Edit e = run({"1"}, "key M Left Left Down Down C Up\nsnapshot eddy\nkey Q\n", files);
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("CENTRE.AUX"), example_centre(files.at("ADJUST.AUX"),
                                                   {{18, 18, '4'}, {17, 18, '4'}, {16, 18, '4'}}));
}

}  // namespace
}  // namespace knottest
