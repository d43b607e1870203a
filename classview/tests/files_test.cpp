// The reader of the polygon drawing, and the class fills by rank.
#include "classview/files.h"

#include <gtest/gtest.h>

#include "classview/classes.h"

namespace classview {
namespace {

std::unique_ptr<pc::InFile> file(const std::string& name, const std::string& text) {
    return pc::InFile::from_text(name, text);
}

Drawing drawing(const std::string& text) {
    return read_drawing(*file("CRTEZB.AUX", text));
}

TEST(Drawing, TitleExtentAndRecordsInFreeFormat) {
    const Drawing d = drawing(
        "\t  Bay of Salt  \r\n   0.00   0.00  39.00  29.0010\r\n"
        " 1 4   0.00   0.00   1.00   0.00   1.00   1.00   0.00   1.00\r\n"
        " 0 2   0.00\r\n   0.50   1.00   0.50\r\n"
        " 3 5 1 1 2 2 3 3 4 4 5 5\n\n");
    EXPECT_EQ(d.title, "Bay of Salt");
    EXPECT_EQ(d.maxx, 39.0);
    EXPECT_DOUBLE_EQ(d.maxy, 29.001) << "the class count 10 read on as decimals";
    ASSERT_EQ(d.polygons.size(), 3u);
    EXPECT_EQ(d.polygons[0].cls, 1);
    ASSERT_EQ(d.polygons[0].vertices.size(), 4u);
    EXPECT_EQ(d.polygons[0].vertices[2].x, 1.0);
    EXPECT_EQ(d.polygons[0].vertices[3].y, 1.0);
    EXPECT_EQ(d.polygons[1].cls, 0);
    EXPECT_EQ(d.polygons[1].vertices[1].x, 1.0) << "a record over two lines";
    EXPECT_EQ(d.polygons[1].vertices[1].y, 0.5);
    EXPECT_EQ(d.polygons[2].vertices.size(), 5u);
    EXPECT_FALSE(d.damaged);
}

TEST(Drawing, TheTrivialMarkerAndDrawingsWithoutExtentOrRecords) {
    const Drawing marker = drawing("TRIVIAL" + std::string(73, ' ') + "\r\n");
    EXPECT_EQ(marker.title, "TRIVIAL");
    EXPECT_EQ(marker.maxx, 0.0);
    EXPECT_EQ(marker.maxy, 0.0);
    EXPECT_TRUE(marker.polygons.empty());
    EXPECT_FALSE(marker.damaged);

    EXPECT_EQ(drawing("").title, "");
    const Drawing noextent = drawing("Title\n  extent?\n 1 2 0 0 1 1\n");
    EXPECT_EQ(noextent.maxx, 0.0);
    EXPECT_EQ(noextent.polygons.size(), 1u) << "records start at line 3 whatever line 2 holds";
    // Each maximum is stored as soon as it is read, so a missing fourth number does not undo the
    // third.
    const Drawing three = drawing("Title\n 0 0 5\n");
    EXPECT_EQ(three.maxx, 5.0);
    EXPECT_EQ(three.maxy, 0.0);
    // Only the first 80 characters of line 1 are the title.
    EXPECT_EQ(drawing(std::string(79, 'a') + " bcd\n").title, std::string(79, 'a'));
}

// Each case keeps exactly one record. In the second and third a good record follows the bad one
// and is lost with it, while in the fifth the short records scan in full and reading goes on to
// the good one. None of them is damage, which is kept for a count out of range.
TEST(Drawing, RecordsEndAtTheFirstThatDoesNotScanAndShortOnesArePassedOver) {
    const struct {
        const char* records;
        size_t kept;
    } cases[] = {
        {" 1 2 0 0 1 1\n 1 3 0 0 1 1\n", 1},  // a vertex short at the end
        {" 1 2 0 0 1 1\n 1 2 0 0 x 1\n 1 2 0 0 1 1\n", 1},
        {" 1 2 0 0 1 1\n x\n 1 2 0 0 1 1\n", 1},
        {" 1 2 0 0 1 1\n 1\n", 1},
        {" 1 1 5 5\n 0 0\n 1 2 0 0 1 1\n", 1},  // one vertex, none: no line to draw
        {" 1 2 0 0 1 1\n\n\n", 1},
    };
    for (const auto& c : cases) {
        const Drawing d = drawing(std::string("T\n 0 0 1 1 2\n") + c.records);
        EXPECT_EQ(d.polygons.size(), c.kept) << c.records;
        EXPECT_FALSE(d.damaged) << c.records;
    }
}

// The counts -1 and 32768 lie just outside 0..32767. The flag is set only after the count has
// scanned, so 999999999999 has to arrive as a number above the limit, not as a failed scan.
TEST(Drawing, AVertexCountBeyondItsLimitsIsDamage) {
    for (const char* count : {"-1", "32768", "999999999999"}) {
        const Drawing d =
            drawing(std::string("T\n 0 0 1 1 2\n 1 2 0 0 1 1\n 1 ") + count + " 0 0 1 1\n");
        EXPECT_TRUE(d.damaged) << count;
    }
    // The largest count allowed, with the text ending right after the last coordinate and no line
    // end.
    std::string big = "T\n 0 0 1 1 2\n 1 32767";
    for (int v = 0; v < 32767; ++v) big += " 1 1";
    EXPECT_EQ(drawing(big).polygons.at(0).vertices.size(), 32767u);
}

// Each row is the row before it with one entry added at its table place, so a colour's class
// depends on ncol: value 4 is class 2 with one limit and class 10 with nine.
TEST(Classes, ColoursAndPatternsByRank) {
    // The palette values and the pattern entries of classes 1 .. ncol + 1.
    const std::vector<std::vector<int>> colours = {
        {1},
        {1, 4},
        {1, 62, 4},
        {1, 62, 38, 4},
        {1, 62, 2, 38, 4},
        {1, 11, 62, 2, 38, 4},
        {1, 11, 62, 2, 6, 38, 4},
        {1, 11, 19, 62, 2, 6, 38, 4},
        {1, 11, 19, 62, 22, 2, 6, 38, 4},
        {1, 11, 19, 62, 22, 2, 6, 38, 52, 4},
    };
    // These are indices into the full pattern table, not pattern bytes. The order of entry differs
    // from the colours': entry 7 comes in last, with nine limits.
    const std::vector<std::vector<int>> patterns = {
        {0},
        {0, 9},
        {0, 4, 9},
        {0, 4, 5, 9},
        {0, 4, 5, 6, 9},
        {0, 3, 4, 5, 6, 9},
        {0, 2, 3, 4, 5, 6, 9},
        {0, 1, 2, 3, 4, 5, 6, 9},
        {0, 1, 2, 3, 4, 5, 6, 8, 9},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    // With ncol 9 no rank is left out, so this is the whole table and serves as the reference for
    // the shorter lists below. The dot counts fix its order and density, not where the dots lie.
    const std::vector<pc::Pattern> all = classpatterns(9);
    ASSERT_EQ(all.size(), 10u);
    // Each pattern has more dots than the one before it: 0, 2, 4, 8, 16, 32, 48, 56, 62, 64.
    const int dots[] = {0, 2, 4, 8, 16, 32, 48, 56, 62, 64};
    for (int k = 0; k < 10; ++k) {
        int n = 0;
        for (uint8_t row : all[k]) n += __builtin_popcount(row);
        EXPECT_EQ(n, dots[k]) << k;
    }
    for (int ncol = 0; ncol <= 9; ++ncol) {
        const std::vector<uint8_t> c = classcolours(ncol);
        EXPECT_EQ(std::vector<int>(c.begin(), c.end()), colours[ncol]) << ncol;
        std::vector<pc::Pattern> want;
        for (int k : patterns[ncol]) want.push_back(all[k]);
        EXPECT_EQ(classpatterns(ncol), want) << ncol;
    }
}

}  // namespace
}  // namespace classview
