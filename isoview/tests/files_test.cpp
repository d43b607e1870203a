/*
 * Checks the viewer's small parsers one by one on short texts held in memory, without running the
 * program. The cases gather at the limits: lists that break off, sizes out of range, CR LF line
 * ends and missing values. They pin down what a reader gives back then, either no result or a
 * neutral default.
 */
#include "isoview/files.h"

#include <gtest/gtest.h>

#include "isoview/browser.h"
#include "isoview/inputs.h"
#include "isoview/state.h"

namespace isoview {
namespace {

std::unique_ptr<pc::InFile> file(const std::string& text) {
    return pc::InFile::from_text("TEST.AUX", text);
}

// Pointers are compared, so the test shows which flag a switch selects without changing the shared
// flags for later tests.
TEST(Switches, EachClearsItsOwnFlagInEitherCase) {
    const struct {
        const char* arg;
        bool* flag;
    } cases[] = {{"-1", &dopicture},   {"-2", &dobrowser},  {"-g", &natavail},
                 {"-G", &natavail},    {"-p", &pausing},    {"-P", &pausing},
                 {"-s", &pointsavail}, {"-S", &pointsavail}};
    for (const auto& c : cases) EXPECT_EQ(switchflag(c.arg), c.flag) << c.arg;
    // The whole argument has to match: -1s begins like a valid switch and is still refused.
    for (const char* bad : {"-", "-x", "--1", "1", "-1s", "", "-3", "+1", "-L"})
        EXPECT_EQ(switchflag(bad), nullptr) << bad;
}

// The padding is (20 - length) / 2 in whole numbers, on the left only: 5 characters get 7 spaces,
// 19 get none, and 30 are cut to 20.
TEST(LegendTitle, CentredInTwentyCharacters) {
    const struct {
        std::string line, title;
    } cases[] = {
        {"Salt.", "       Salt."},
        {std::string(18, 'a'), " " + std::string(18, 'a')},
        {std::string(19, 'a'), std::string(19, 'a')},
        {std::string(30, 'a'), std::string(20, 'a')},
        {"", std::string(10, ' ')},
    };
    for (const auto& c : cases) EXPECT_EQ(legend_title(c.line), c.title) << c.line;
    auto crlf = file("Salt.\r\nfree\r\n");
    EXPECT_EQ(read_legend_title(*crlf), "       Salt.") << "no CR reaches the title";
    auto empty = file("");
    EXPECT_EQ(read_legend_title(*empty), std::nullopt);
}

// A line end counts as a blank, so record 3 can continue on the next line. The x ends the list,
// and the valid record after it is not reached.
TEST(Labels, RecordsUntilOneDoesNotScan) {
    auto f =
        file("  1    1.5000    1.5000\r\n  3    7.5000\r\n    2.5000\r\n  x 1 1\r\n  4 1 1\r\n");
    const auto l = read_labels(*f);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].k, 3);
    EXPECT_EQ(l[1].y, 2.5);
}

TEST(Grid, SizeStepAndKnotCodes) {
    for (const std::string text : {"   11    5    0   0.0   5.0   0.0\n 3 1 2 3\n02220\n21112\n",
                                   "   11    5    0   0.0   5.0   0.0\r\n 3 1 2 3\r\n02220\r\n"
                                   "21112\r\n"}) {
        auto f = file(text);
        const auto g = read_grid(*f);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->nx, 11);
        EXPECT_EQ(g->ny, 5);
        // 5.0 spread over the 10 gaps between 11 knots.
        EXPECT_DOUBLE_EQ(g->step, 0.5);
        ASSERT_EQ(g->codes.size(), 55u);
        const std::vector<uint8_t> first(g->codes.begin(), g->codes.begin() + 10);
        EXPECT_EQ(first, (std::vector<uint8_t>{0, 2, 2, 2, 0, 2, 1, 1, 1, 2}));
        // The file ends after two rows: the other knots are land.
        for (size_t k = 10; k < 55; ++k) EXPECT_EQ(g->codes[k], 0) << k;
    }
}

// 63 x 80 = 5040 knots are too many, and 81 is refused for ny even where the product is small. -11
// x -5 gives a positive 55, so a test of the product alone would let it through.
TEST(Grid, SizesBeyondTheLimitsAreRefused) {
    for (const char* line1 : {"1 5 0 0.0 5.0 0.0", "0 5 0 0 5 0", "11 0 0 0 5 0", "11 81 0 0 5 0",
                              "63 80 0 0 5 0", "-11 -5 0 0 5 0", "11 5 0 0.0", "11 five 0 0 5 0"}) {
        auto f = file(std::string(line1) + "\n 0\n");
        EXPECT_EQ(read_grid(*f), std::nullopt) << line1;
    }
    auto most = file("62 80 0 0 5 0\n 0\n");
    EXPECT_TRUE(read_grid(*most)) << "62 x 80 = 4960 knots";
}

TEST(Field, ComponentNumberAndValuesShortFileGivesZeros) {
    auto f = file(" 0.1E+01 0.9E+01 0.0 3\n 0.150000E+01 0.250000E+01\n 15\n");
    const Field fl = read_field(*f, 2, 3);
    EXPECT_EQ(fl.k, 3);
    EXPECT_EQ(fl.values, (std::vector<double>{1.5, 2.5, 15, 0, 0, 0}));
    // Reading ends at the word that is no number. Skipping it would put 3.0 on the second knot
    // instead of the third.
    auto stuck = file(" 0 1 0 0\n 1.0 oops 3.0\n");
    EXPECT_EQ(read_field(*stuck, 1, 3).values, (std::vector<double>{1.0, 0, 0}));
}

TEST(Scaling, TheWeightOfTheFieldsComponentOnlyWithinTheList) {
    const std::string weights = "   3    0   1.0\n 0.5000E+00 0.2000E+01 0.2500E+00\n";
    const struct {
        long k;
        double base, factor;
    } cases[] = {{3, 1.0, 0.25}, {1, 1.0, 0.5}, {4, 0, 1}, {-1, 0, 1}, {0, 0, 1}};
    // Base 0 with factor 1 leaves a stored value v unchanged, as 0 + (v - 0) * 1 = v; components
    // outside 1 to 3 get this pair.
    for (const auto& c : cases) {
        auto f = file(weights);
        const Scaling s = read_scaling(*f, c.k);
        EXPECT_EQ(s.base, c.base) << c.k;
        EXPECT_EQ(s.factor, c.factor) << c.k;
    }
    // Stored 5.0 of component 3: 1.0 + (5.0 - 1.0) * 0.25 = 2.0.
    auto f = file(weights);
    const Scaling s = read_scaling(*f, 3);
    EXPECT_EQ(s.base + (5.0 - s.base) * s.factor, 2.0);
    auto missing = file("   3    0   1.0\n 0.5000E+00\n");
    EXPECT_EQ(read_scaling(*missing, 2).factor, 1.0) << "a weight that is not there";
}

}  // namespace
}  // namespace isoview
