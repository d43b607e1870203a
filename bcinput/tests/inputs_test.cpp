// The readers of the location list, the grid mask and the colour indices.
#include "bcinput/inputs.h"

#include <gtest/gtest.h>

#include <string>

#include "common/grid/grid.h"
#include "common/records/errstop.h"

namespace bcinput {
namespace {

// The name given here is the one an error stop reports, so it must be that of the file the reader
// expects.
std::unique_ptr<pc::InFile> text(const char* name, std::string t) {
    return pc::InFile::from_text(name, std::move(t));
}

// `read` on the text `t` of `file` ends with an error stop whose report holds `words`.
template <class Read>
void expect_stop(const char* file, const std::string& t, Read read, const std::string& words) {
    auto src = text(file, t);
    // EXPECT_THROW checks only the type, so the inner handler looks at the message and throws on;
    // without the rethrow the macro would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                read(*src);
            } catch (const rt::ErrorStop& e) {
                EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
                throw;
            }
        },
        rt::ErrorStop)
        << t;
}

TEST(Locations, RoundedHalvesAwayFromZeroAndTheFirstHundredLines) {
    // 12.5 to 13 and -2.5 to -3 tell this rounding from halves to even, which would give 12 and
    // -2. Commas, blanks and CR LF line ends all pass.
    auto src = text("BOUNCON.AUX", "12.5,7.5,0\r\n-2.5 3 1\r\n 39.0,  8.0,  4.5\n");
    const std::vector<Location> list = read_locations(*src);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].i, 13);
    EXPECT_EQ(list[0].j, 8);
    EXPECT_EQ(list[1].i, -3);
    EXPECT_EQ(list[2].i, 39);
    EXPECT_FLOAT_EQ(list[2].c, 4.5f);

    std::string many;
    for (int k = 1; k <= 101; ++k) many += std::to_string(k % 100) + " 2 3\n";
    many += "not read\n";
    const std::vector<Location> hundred = read_locations(*text("BOUNCON.AUX", many));
    EXPECT_EQ(hundred.size(), 100u);
    EXPECT_EQ(hundred.back().i, 0);
    EXPECT_TRUE(read_locations(*text("BOUNCON.AUX", "")).empty());
}

// An empty or blank line too, and a line whose numbers stand beyond column 79.
TEST(Locations, ALineWithoutThreeNumbersIsAnErrorStopNamingIt) {
    // After 77 blanks the digits stand in columns 78, 80 and 82, so only the first is within
    // reach.
    const struct {
        std::string t;
        const char* line;
    } cases[] = {
        {"1 2 3\n\n", "line 2 "},
        {"1 2 3\n   \n4 5 6\n", "line 2 "},
        {"1 2\n", "line 1 "},
        {"4 5 6\n1 2 x\n", "line 2 "},
        {std::string(77, ' ') + "1 2 3\n", "line 1 "},
    };
    for (const auto& c : cases)
        expect_stop("BOUNCON.AUX", c.t, read_locations,
                    std::string(c.line) + "of BOUNCON.AUX: three numbers I J C wanted");
}

TEST(Locations, ACoordinateBeyondItsEightBitsIsAnErrorStop) {
    // The range applies to the rounded value: -128.4 becomes -128 and passes, while 127.5 becomes
    // 128 and -128.5 becomes -129. Narrowed before the check, 1E9 would pass as 0, its low eight
    // bits.
    EXPECT_EQ(read_locations(*text("BOUNCON.AUX", "127.4 -128.4 0\n")).front().j, -128);
    for (const char* t : {"1 2 3\n127.5 1 0\n", "1 -128.5 0\n", "1E9 1 0\n"})
        expect_stop("BOUNCON.AUX", t, read_locations, "of BOUNCON.AUX: location outside");
}

TEST(GridMask, DimensionsCheckedBeforeTheCodesAreStored) {
    // NX counts the rows and NY the codes in each, stored row after row. A blank is a 0, so the
    // row "1 31" gives 1, 0, 3, 1.
    auto src = text("ZATON.AUX", "  3  4   0.250\r\n0120\r\n1 31\r\n0000\r\n");
    const std::vector<int32_t> codes = read_grid_mask(*src);
    EXPECT_EQ(grid::NX, 3);
    EXPECT_EQ(grid::NY, 4);
    EXPECT_EQ(grid::NXY, 12);
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 1, 2, 0, 1, 0, 3, 1, 0, 0, 0, 0}));

    for (const char* t : {"  3  81  0.25\n", "  101  50  0.25\n", "  0  4  0.25\n",
                          "  3  4  0.25\n0120\n1031\n", "3 x 0.25\n"})
        expect_stop("ZATON.AUX", t, read_grid_mask, "ZATON.AUX");
}

TEST(ColourIndices, DefaultsOnlyAfterThePairWasRead) {
    struct Case {
        const char* text;
        int32_t ibk, itx, water, fourth, marker;
    };
    // Reading stops at the first word that is no number: in "1 14 5 x 9" the 9 is not taken and
    // the marker keeps its default 12. A line end does not stop it, and a sixth number is ignored.
    // Without a full pair no default is set.
    const Case cases[] = {
        {" 1 14 3 1 12\r\n", 1, 14, 3, 1, 12}, {"1 14\n", 1, 14, 3, 1, 12},
        {"1 14 5\n", 1, 14, 5, 1, 12},         {"1 14 5 2 9 7\n", 1, 14, 5, 2, 9},
        {"1,14\n6\n", 1, 14, 6, 1, 12},        {"1 14 5 x 9\n", 1, 14, 5, 1, 12},
        {"1 x 5 2 9\n", 1, 0, 0, 0, 0},        {"\n", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Colours got = read_colour_indices(*text("INDCOL.DAT", c.text));
        EXPECT_EQ(got.ibk, c.ibk) << c.text;
        EXPECT_EQ(got.itx, c.itx) << c.text;
        EXPECT_EQ(got.water, c.water) << c.text;
        EXPECT_EQ(got.fourth, c.fourth) << c.text;
        EXPECT_EQ(got.marker, c.marker) << c.text;
    }
}

}  // namespace
}  // namespace bcinput
